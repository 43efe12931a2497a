// Runs until it is stopped: the runner's Ctrl+C test.
當 1 = 1
顯示 1
結束當
