// Placeholder entry until the window exists: prints the readouts of the
// start-up slider positions for "keine Daten".
#include "catalogue/MeasurementData.h"
#include "catalogue/PlanetCatalogue.h"
#include "model/OrbitModel.h"

#include <cstdio>
#include <memory>

int main()
{
    using namespace sw;
    const PlanetProfile& entry = Entry(NoDataEntry);
    auto model = std::make_unique<OrbitModel>();
    MeasurementSet set;
    set.Count = entry.PointCount;
    LoadMeasurementSet(entry, set);
    model->SelectEntry(entry);
    model->Recompute({0, 0, 4000, 1000, 0}, entry, set, ".");
    std::printf("Edit1 %s\nEdit2 %s\nEdit3 %s\nEdit4 %s\nEdit5 %s\nEdit6 %s\nEdit7 [%s]\n",
                model->ParameterReadouts.Edit1.c_str(), model->ParameterReadouts.Edit2.c_str(),
                model->ParameterReadouts.Edit3.c_str(), model->ParameterReadouts.Edit4.c_str(),
                model->CurveReadouts.Edit5.c_str(), model->CurveReadouts.Edit6.c_str(),
                model->CurveReadouts.Edit7.c_str());
    return 0;
}
