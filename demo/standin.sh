#!/bin/sh
# Stand-in for a program of the product in the demo installation: records that it was started.
log="$(dirname "$0")/started.log"
line="$(date '+%Y-%m-%d %H:%M:%S') $(basename "$0") started in $(pwd)"
echo "$line" >> "$log"
echo "$line"
