# The languages the program and the page are translated into, each with its
# catalogue translations/zentrel_<language>.ts (README: adding a language).
set(ZENTREL_LANGUAGES de)
