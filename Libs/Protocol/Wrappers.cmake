# Makes, from the id table, one header per wrapper (Message/<Wrapper>.h), the header that includes them all
# (Wrappers.h) and the list that the factory and the tests expand (MessageTable.inc).

function(protocol_generate_wrappers table output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  set(schemas ${CMAKE_CURRENT_SOURCE_DIR}/Message)
  file(STRINGS ${table} rows REGEX "^[0-9]")
  set(includes "")
  set(entries "")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE "[ \t]+" ";" cells "${row}")
    list(POP_FRONT cells id message sender)
    set(file ${message})
    set(wrapper ${message}Ex)
    set(wrapper_namespace ::Oro::DiraduvER::Protocol)
    set(built false)
    set(aliases "")
    foreach(option IN LISTS cells)
      if(option STREQUAL "built")
        set(built true)
      elseif(option STREQUAL "game")
        set(wrapper_namespace ::Oro::Game::Protocol)
      elseif(option MATCHES "^also=([0-9]+)$")
        list(APPEND aliases ${CMAKE_MATCH_1})
      elseif(option MATCHES "^file=(.+)$")
        set(file ${CMAKE_MATCH_1})
      elseif(option MATCHES "^wrapper=(.+)$")
        set(wrapper ${CMAKE_MATCH_1})
      else()
        message(FATAL_ERROR "${table}: unknown option '${option}' for id ${id}")
      endif()
    endforeach()
    if(sender STREQUAL "server")
      set(built true)
    elseif(sender STREQUAL "-")
      set(sender nobody)
    elseif(NOT sender STREQUAL "client")
      message(FATAL_ERROR "${table}: id ${id} has no sender")
    endif()

    # The message's namespace is its schema file's package.
    set(schema ${schemas}/${file}.proto)
    if(NOT EXISTS ${schema})
      message(FATAL_ERROR "${table}: id ${id} names the schema file ${file}.proto, which does not exist")
    endif()
    file(STRINGS ${schema} package REGEX "^package ")
    string(REGEX REPLACE "^package ([A-Za-z.]+).*$" "::\\1" package "${package}")
    string(REPLACE "." "::" message_namespace "${package}")

    string(REGEX REPLACE "^::" "" wrapper_namespace_open "${wrapper_namespace}")
    file(CONFIGURE OUTPUT ${output}/Libs/Protocol/Message/${wrapper}.h @ONLY CONTENT
"// Generated from Libs/Protocol/MessageIds.table: the wrapper of @message@, id @id@.
#pragma once

#include \"Libs/Protocol/Message/@file@.pb.h\"
#include \"Libs/Protocol/ProtoWrapper.h\"

namespace @wrapper_namespace_open@ {
POMUPIKU_PROTO_WRAPPER(@wrapper@, @message_namespace@::@message@, @id@);
}
")
    string(APPEND includes "#include \"Libs/Protocol/Message/${wrapper}.h\"\n")
    string(APPEND entries "POMUPIKU_PROTOCOL_MESSAGE(${id}, ${wrapper_namespace}::${wrapper}, "
                          "${message_namespace}::${message}, ${sender}, ${built})\n")
    foreach(alias IN LISTS aliases)
      string(APPEND entries "POMUPIKU_PROTOCOL_ALIAS(${alias}, ${wrapper_namespace}::${wrapper})\n")
    endforeach()
  endforeach()

  file(CONFIGURE OUTPUT ${output}/Libs/Protocol/Wrappers.h @ONLY CONTENT
"// Generated from Libs/Protocol/MessageIds.table: every wrapper, and so every message of the protocol.
// It is heavy: include the wrappers one by one, except where all of them are needed.
#pragma once

@includes@")
  file(CONFIGURE OUTPUT ${output}/Libs/Protocol/MessageTable.inc @ONLY CONTENT
"// Generated from Libs/Protocol/MessageIds.table. One line per wrapper:
//   POMUPIKU_PROTOCOL_MESSAGE(id, wrapper, message, sender (client, server or nobody), built by the factory)
// and one line per further id that the factory builds as an existing wrapper:
//   POMUPIKU_PROTOCOL_ALIAS(id, wrapper)
@entries@")
endfunction()
