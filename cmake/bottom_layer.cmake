# The bottom layer, which every folder may include without an edge of its own: the state.h of
# each folder but the session's (that one holds the rings and timers, so only folders linking the
# session include it), session/record.h, cards/card_code.h and economy/prop_plugin.h (the
# plug-in's interface, plain C++, whose score information the economy's state holds).
function(luodui_bottom_layer root out)
  file(GLOB states RELATIVE ${root} ${root}/*/state.h)
  list(REMOVE_ITEM states session/state.h)
  set(${out} ${states} session/record.h cards/card_code.h economy/prop_plugin.h PARENT_SCOPE)
endfunction()
