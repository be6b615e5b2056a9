import sys
import os
import threading

def give_up():
    print("Error: the service did not answer in time", file=sys.stderr)
    sys.stderr.flush()
    os._exit(9)

# The seconds the whole run may take: Quarnis hands them, a little before its own deadline, and
# the script has no other (a run without them is no run of Quarnis's and ends here).
deadline = float(os.environ["QUARNIS_DEADLINE"])
watchdog = threading.Timer(deadline, give_up)
watchdog.daemon = True
watchdog.start()
try:
    import requests
    import json
{{?ASTROQUERY}}    from astroquery.mpc import MPC
except ImportError as error:
    print("Error: a Python package is missing:", error.name, file=sys.stderr)
    sys.exit(6)
