# Sourced by the scripts that start Wine for the Windows run.
# wine_env PREFIX COMMAND [ARGS...]: COMMAND with Wine quiet and in PREFIX,
# without asking to install Mono or Gecko when it creates the prefix.
wine_env() {
  local prefix=$1
  shift
  env WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= "$@"
}
