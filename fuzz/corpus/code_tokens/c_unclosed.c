int main() { /* c */ return 0x1F + 1.5e-3; }
// end "\