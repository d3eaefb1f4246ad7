#!/bin/sh
# Compiles the Java binding's tests against the jar and runs them under JUnit 5's
# console launcher, against the freshly built library.
#   run_tests.sh OUT_DIR JAR LIBRARY ANSWERS_PROGRAM NODE JAVAC JAVA JNA_JAR JUNIT_LAUNCHER
set -eu
out=$1 jar=$2 library=$3 answers=$4 node=$5 javac=$6 java=$7 jna=$8 launcher=$9
here=$(cd "$(dirname "$0")/.." && pwd)
root=$(cd "$here/../.." && pwd)
for f in "$jar" "$jna" "$launcher"; do
    [ -f "$f" ] || { echo "missing $f (make test-deps installs the Java tools; make java builds the jar)"; exit 1; }
done
rm -rf "$out/test-classes"
# shellcheck disable=SC2046
"$javac" -Xlint:all -Werror -encoding UTF-8 -d "$out/test-classes" -cp "$jar:$jna:$launcher" \
    $(find "$here/tests" -name '*.java' | sort)
# A fixed, pre-touched heap keeps the resident size still while the memory test
# watches the native blocks.
exec "$java" -Xms96m -Xmx96m -XX:+AlwaysPreTouch \
    -Dbarsize.library="$library" \
    -Dbarsize.test.jar="$jar" -Dbarsize.test.jna="$jna" -Dbarsize.test.answers="$answers" \
    -Dbarsize.test.node="$node" -Dbarsize.test.root="$root" -Dbarsize.test.work="$out/test-work" \
    -Dbarsize.test.java="$java" -Dbarsize.test.javac="$javac" \
    -jar "$launcher" --disable-banner --disable-ansi-colors --details=tree --fail-if-no-tests \
    --class-path "$out/test-classes:$jar:$jna" --select-package barsize
