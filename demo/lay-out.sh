#!/usr/bin/env bash
# Lays out a self-contained demo installation: the product folder as the build installs it (the
# assistant in RizezuduDuzuzer/Client, the skin), a generated Konfig tree, stand-ins for the
# product's programs, a folder that stands in for a network share, and settings that keep the
# registry store and the Personal base folder inside the demo folder and name the ODBC driver
# that stands in for the SQL Server.
#
# usage: lay-out.sh BUILD_DIR DEMO_DIR [SQL_SERVER_DRIVER]
set -euo pipefail
build=$(cd "$1" && pwd)
demo=$2
sql_server_driver=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

product=$demo/Kontora
client=$product/RizezuduDuzuzer/Client
mkdir -p "$demo/Dokumente" "$demo/Netzlaufwerk"

cmake --install "$build" --prefix "$demo" >/dev/null
cat > "$client/InstAssist.ini" <<INI
[Paths]
RegistryStore=../../../registry.reg
PersonalBaseFolder=../../../Dokumente
INI
if [ -n "$sql_server_driver" ]; then
    printf '[Database]\nSqlServerDriver=%s\n' "$sql_server_driver" >>"$client/InstAssist.ini"
fi

for program in Kontora.exe KontoraAdmin.exe; do
    install -m 755 "$here/standin.sh" "$product/$program"
done

if [ ! -d "$product/Konfig" ]; then
    "$build/tools/treegen/treegen" "$product/Konfig" >/dev/null
fi
# The templates are real Jet databases, so that the build check reads them as it reads the product's.
"$build/tools/jetwriter/jetwrite" --password k7vq2mzt "$product/Konfig/Daten/NewCont.fdb" 218
"$build/tools/jetwriter/jetwrite" --no-table "$product/Konfig/Daten/NewLog.fdb"
