# The executable's path and name flags: an empty value is refused with status 2 (never taken as "not given",
# which would play on the home folder's saved game); a path the system cannot use ends the run with status 1
# and a message; a screenshot never lands in the data folder. Run by ctest with -DEXE=<the binary>
# -DDATA=<a scratch folder>.
file(REMOVE_RECURSE ${DATA})
set(home ${DATA}/home)
file(MAKE_DIRECTORY ${home})
# The defaults all point into the scratch folder: a run that falls back to one shows there.
set(env ${CMAKE_COMMAND} -E env HOME=${home} XDG_DATA_HOME=${home}/xdg)

foreach(flag IN ITEMS --data-dir --assets --log --scene --stage --screenshot)
  execute_process(COMMAND ${env} ${EXE} --headless --seconds 0.5 ${flag} ""
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "${flag} needs a value")
    message(FATAL_ERROR "${flag} \"\" gave status ${rc}, not 2 with a message: ${out}${err}")
  endif()
endforeach()
file(GLOB left RELATIVE ${home} ${home}/*)
if(left)
  message(FATAL_ERROR "a refused run wrote into the default data folder: ${left}")
endif()

# Paths the system refuses: a name over 255 bytes, a loop of links, a file where a folder is wanted.
string(REPEAT "n" 300 long)
file(CREATE_LINK loop-b ${DATA}/loop-a SYMBOLIC)
file(CREATE_LINK loop-a ${DATA}/loop-b SYMBOLIC)
file(WRITE ${DATA}/file "")
set(ok ${DATA}/ok)
set(failing
  "--assets|${DATA}/${long}" "--assets|${DATA}/loop-a/assets" "--assets|${DATA}/file"
  "--data-dir|${DATA}/${long}" "--data-dir|${DATA}/loop-a/data" "--data-dir|${DATA}/file/data"
  "--screenshot|${DATA}/${long}/shot.png" "--screenshot|${DATA}/loop-a/shot.png"
  "MELLOWCRUMB_ASSETS|${DATA}/${long}" "MELLOWCRUMB_ASSETS|${DATA}/loop-a/assets"
  "XDG_DATA_HOME|${DATA}/${long}" "XDG_DATA_HOME|${DATA}/loop-a"
  "HOME|${DATA}/${long}")
foreach(pair IN LISTS failing)
  string(REPLACE "|" ";" p "${pair}")
  list(GET p 0 name)
  list(GET p 1 path)
  if(name MATCHES "^--")
    set(cmd ${env} ${EXE} --headless --log none --seconds 0.5 --data-dir ${ok} ${name} ${path})
    if(name STREQUAL "--data-dir")
      set(cmd ${env} ${EXE} --headless --log none --seconds 0.5 ${name} ${path})
    endif()
  elseif(name STREQUAL "MELLOWCRUMB_ASSETS")
    set(cmd ${env} ${name}=${path} ${EXE} --headless --log none --seconds 0.5 --data-dir ${ok})
  else()
    set(cmd ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME HOME=${home} ${name}=${path} ${EXE} --headless --log none
            --seconds 0.5)
  endif()
  execute_process(COMMAND ${cmd} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "^mellowcrumb: " OR err MATCHES "filesystem_error|terminate")
    message(FATAL_ERROR "${name} ${path} gave status ${rc}, not 1 with a message: ${out}${err}")
  endif()
endforeach()

# A screenshot aimed into the data folder, straight or through a link, is refused and the store is kept.
execute_process(COMMAND ${env} ${EXE} --headless --seconds 2 --data-dir ${ok} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS ${ok}/prefs.json)
  message(FATAL_ERROR "making a player in ${ok} gave status ${rc}")
endif()
file(SHA256 ${ok}/prefs.json kept)
file(CREATE_LINK ${ok} ${DATA}/to-ok SYMBOLIC)
foreach(shot IN ITEMS ${ok}/prefs.json ${DATA}/to-ok/prefs.json ${ok}/services/shot.png ${ok}/../ok/prefs.json)
  execute_process(COMMAND ${env} ${EXE} --headless --seconds 0.5 --data-dir ${ok} --screenshot ${shot}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "inside the data folder")
    message(FATAL_ERROR "--screenshot ${shot} gave status ${rc}, not 2: ${out}${err}")
  endif()
endforeach()
file(SHA256 ${ok}/prefs.json now)
if(NOT now STREQUAL kept)
  message(FATAL_ERROR "a refused screenshot changed ${ok}/prefs.json")
endif()
if(EXISTS ${ok}/services/shot.png)
  message(FATAL_ERROR "a refused screenshot was written")
endif()
