#pragma once

/// Lists the members of a record that its JSON carries, in the order in which they are written. Each key is
/// its member's name, so renaming a listed member changes a file format.
#define QUARNIX_FIELDS(...)               \
  template <class Visitor>                \
  void VisitFields(Visitor visit) {       \
    visit(#__VA_ARGS__, __VA_ARGS__);     \
  }                                       \
  template <class Visitor>                \
  void VisitFields(Visitor visit) const { \
    visit(#__VA_ARGS__, __VA_ARGS__);     \
  }
