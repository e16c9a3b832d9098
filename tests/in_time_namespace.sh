#!/bin/sh
# Runs a program in a time namespace whose boot-time clock is a day ahead of
# its monotonic clock, as after a day of suspend; exits 77 (skipped) where the
# system does not allow time namespaces.
unshare --time --boottime 86400 true 2>/dev/null || { echo "no time namespace here"; exit 77; }
exec unshare --time --boottime 86400 "$@"
