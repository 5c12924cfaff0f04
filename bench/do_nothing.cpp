// A program that does nothing, linked as brakmoor-cli is: the floor under
// the CLI's whole-process times, which bench/cli_startup.sh measures in the
// same run. On a shared machine the time to start and end any process moves
// with the load; the CLI's own start-up is what it takes above this.
int main() { return 0; }
