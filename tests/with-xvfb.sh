#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Runs a command against a private Xvfb server of its own (no window manager), on the xcb platform.
# usage: with-xvfb.sh COMMAND ARGS...   Exits with the command's status; 77, which CTest counts as
# skipped, when Xvfb is not installed.
set -euo pipefail
. "$(dirname "$(readlink -f "$0")")/lib.sh"
need Xvfb xvfb
dir=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$dir"' EXIT
start_xvfb "$dir" || exit 1
"$@"
