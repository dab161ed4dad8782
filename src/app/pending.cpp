// Empty bodies of operations that are declared but not built yet. Each owner keeps to its own section.
// clang-format off

// ---- grid ----
//
//

//
//
// ---- end of grid ----

// ---- game ----
//
//

//
//
// ---- end of game ----

// ---- persistence ----
//
//

//
//
// ---- end of persistence ----

// ---- ui ----
//
//

//
//
// ---- end of ui ----

// ---- pages ----
//
//

//
//
// ---- end of pages ----

// ---- help ----
//
//

//
//
// ---- end of help ----

// ---- notify ----
//
//

//
//
// ---- end of notify ----

// ---- minigames ----
//
//

//
//
// ---- end of minigames ----

// ---- atlas ----
//
//

//
//
// ---- end of atlas ----
