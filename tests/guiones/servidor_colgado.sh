#!/usr/bin/env bash
# scripts/db y el límite de los bancos frente a un servidor que no responde, sobre un servidor
# propio (carpeta y puerto dados):
#   1. detenido con SIGSTOP, "stop" no espera sin fin: lo termina con SIGKILL y lo dice;
#   2. terminado con kill -9, un "start" inmediato espera a que su proceso se vaya y arranca
#      uno nuevo, que responde;
#   3. un banco que no termina con su servidor detenido falla al pasar su límite, y el mensaje
#      nombra el servidor que no contesta.
#   tests/guiones/servidor_colgado.sh <carpeta> <puerto>
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
export KESTO_DB_DIR=$1 KESTO_DB_PORT=$2 KESTO_DB_RAPIDO=1 KESTO_DB_STOP_WAIT=3
db() { "$top/scripts/db" "$@"; }
falla() { echo "FALLA: $*" >&2; db stop >/dev/null 2>&1 || true; exit 1; }
vivo() { kill -0 "$1" 2>/dev/null && ! ps -o stat= -p "$1" | grep -q '^Z'; }
responde() { timeout 10 mariadb --no-defaults --socket="$KESTO_DB_DIR/mysqld.sock" -uroot -e 'select 1' >/dev/null 2>&1; }

db reset >/dev/null

# 1. stop con el servidor detenido.
pid=$(cat "$KESTO_DB_DIR/mysqld.pid")
kill -STOP "$pid"
inicio=$SECONDS
salida=$(timeout 60 "$top/scripts/db" stop 2>&1) || falla "stop de un servidor detenido falló: $salida"
echo "$salida"
[ $((SECONDS - inicio)) -le 20 ] || falla "stop tardó $((SECONDS - inicio)) s"
grep -q "SIGKILL" <<<"$salida" || falla "stop no dijo que terminó el servidor con SIGKILL"
! vivo "$pid" || falla "el servidor detenido sigue vivo tras stop"

# 2. kill -9 y start en seguida.
db start >/dev/null
viejo=$(cat "$KESTO_DB_DIR/mysqld.pid")
kill -9 "$viejo"
db start >/dev/null || falla "start tras kill -9 falló"
nuevo=$(cat "$KESTO_DB_DIR/mysqld.pid")
[ "$nuevo" != "$viejo" ] || falla "start tomó por vivo al servidor terminado"
responde || falla "el servidor arrancado tras kill -9 no responde"

# 3. un banco colgado de su servidor detenido.
kill -STOP "$nuevo"
inicio=$SECONDS
r=0
salida=$(KESTO_BENCH_LIMITE=3 "$top/scripts/bench-programa" sleep 120 2>&1) || r=$?
kill -CONT "$nuevo"
echo "$salida"
[ "$r" != 0 ] || falla "el banco colgado no falló"
[ $((SECONDS - inicio)) -le 40 ] || falla "el límite del banco no se cumplió: $((SECONDS - inicio)) s"
grep -q "not answering: the server 127.0.0.1:$KESTO_DB_PORT" <<<"$salida" || falla "el mensaje no nombra el servidor"

db stop
echo "servidor colgado: bien"
