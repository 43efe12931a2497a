"""Running tolvik-run from the command-line tests."""
import subprocess


def run(*args):
    """Status, standard output and standard error (UTF-8) of a run with no input."""
    proc = subprocess.run(list(args), capture_output=True, stdin=subprocess.DEVNULL)
    return proc.returncode, proc.stdout.decode("utf-8"), proc.stderr.decode("utf-8")
