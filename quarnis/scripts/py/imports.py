import sys
import os
import threading

def give_up():
    print("Error: the service did not answer in time", file=sys.stderr)
    sys.stderr.flush()
    os._exit(9)

try:
    deadline = float(os.environ.get("QUARNIS_DEADLINE", "55"))
except ValueError:
    deadline = 55.0
watchdog = threading.Timer(min(max(deadline, 1.0), 55.0), give_up)
watchdog.daemon = True
watchdog.start()
try:
    import requests
    import json
{{?ASTROQUERY}}    from astroquery.mpc import MPC
except ImportError as error:
    print("Error: a Python package is missing:", error.name, file=sys.stderr)
    sys.exit(6)
