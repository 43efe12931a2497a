// A program that ends in a fault, for the runner's fault explanation test.
畫線 10,10,"遠",90
