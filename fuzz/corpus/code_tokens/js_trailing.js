const s = `a ${b}`; obj.run ('x\'y');

  ​
