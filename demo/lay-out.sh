#!/usr/bin/env bash
# Lays out a self-contained demo installation: the product folder as the build installs it (the
# assistant in RizezuduDuzuzer/Client, the skin), a generated Konfig tree, stand-ins for the
# product's programs, and settings that keep the registry store and the Personal base folder
# inside the demo folder.
#
# usage: lay-out.sh BUILD_DIR DEMO_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
demo=$2
here=$(cd "$(dirname "$0")" && pwd)

product=$demo/Kontora
client=$product/RizezuduDuzuzer/Client
mkdir -p "$demo/Dokumente"

cmake --install "$build" --prefix "$demo" >/dev/null
cat > "$client/InstAssist.ini" <<INI
[Paths]
RegistryStore=../../../registry.reg
PersonalBaseFolder=../../../Dokumente
INI

for program in Kontora.exe KontoraAdmin.exe; do
    install -m 755 "$here/standin.sh" "$product/$program"
done

if [ ! -d "$product/Konfig" ]; then
    "$build/tools/treegen/treegen" "$product/Konfig" >/dev/null
fi
# The templates are real Jet databases, so that the build check reads them as it reads the product's.
"$build/tools/jetwriter/jetwrite" --password k7vq2mzt "$product/Konfig/Daten/NewCont.fdb" 218
"$build/tools/jetwriter/jetwrite" --no-table "$product/Konfig/Daten/NewLog.fdb"
