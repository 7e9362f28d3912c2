#!/bin/sh
# The compiler launcher of units that are compiled only to be checked: runs
# the compiler command it is given with -fsyntax-only (the whole front end,
# templates instantiated, no code made) and leaves an empty object where
# the command names one, so that the build sees the unit as done and its
# dependency file brings it back when a header it reads changes.
set -e
"$@" -fsyntax-only
object=
previous=
for argument in "$@"; do
    [ "$previous" = "-o" ] && object=$argument
    previous=$argument
done
[ -n "$object" ] && : > "$object"
exit 0
