// A source of the planted tree: the names its doc may give.
namespace planted {
struct PlantedTable {
  void Lookup();
};
struct OtherTable {
  void Insert();
};
struct DerivedTable : public PlantedTable {};
}  // namespace planted
