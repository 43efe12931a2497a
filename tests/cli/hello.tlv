// A tiny program for the runner's exit-status tests.
顯示 "你好"
