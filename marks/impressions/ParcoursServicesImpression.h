#pragma once
// What the appraisal printouts that print one block per teaching service share: the walks that
// apply the printout's per-service routine to the services chosen with the three resource radios of
// the print panel (selected rows of the service chooser, every service of the selected classes or
// groups, every service of every active class or group), the count shown beside the "all" radio,
// and the block of the three class averages of a service drawn over two rows of a page band.
//
// The routine is given each service, which is also the current record of the services table while
// it runs; the walks put the cursors they move back on every path, also when the routine raises.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/vcl/Graphics.h"

namespace tvl {

class TQRVCLBande;
class TVyxSortedStringList;

// Resource kinds the walks know; any other makes them do nothing.
enum : uint8_t { kParcoursClasses = 3, kParcoursGroupes = 4 };

// Called with the service (current meanwhile); what it does to the services cursor is undone by the
// walk.
using RoutineServiceImpression = std::function<void(uint32_t service, uint32_t donnee)>;

// Each selected row of the chooser (a row number is a position in the temporary service list)
// whose service still exists.
void ParcourirServicesSelectionnes(const TVyxSortedStringList& liste, const RoutineServiceImpression& routine,
                                   uint32_t donnee);
// The services of each class (genre 3) or group (genre 4) of the current resource selection of
// that kind, one resource at a time, the temporary list rebuilt for it alone.
void ParcourirServicesRessourcesSelectionnees(uint8_t genre, const RoutineServiceImpression& routine, uint32_t donnee);
// The same over every active class or group other than the default one, in the order of the
// active-first index.
void ParcourirServicesToutesRessources(uint8_t genre, const RoutineServiceImpression& routine, uint32_t donnee);
// The rows of the temporary list built from all those classes or groups at once (left built).
uint32_t CompterServicesToutesRessources(uint8_t genre);

// The active classes other than the default one (those follow it in the active-first index).
uint32_t NombreClassesActives();

// The averages block over the band's rows ligne and ligne + 1, the whole width: three grey label
// boxes (long label, else medium, else short one) each followed by its white value box. The
// rectangle is left on the last value box.
void DessinerBlocMoyennes(TQRVCLBande& bande, int32_t ligne, vcl::TCanvas& canvas, vcl::TRect& rect,
                          const std::string& moyenneGenerale, const std::string& moyenneBasse,
                          const std::string& moyenneHaute);
// The label the block writes in a box of that width: the first of the three keys whose translation
// fits, the short one cut with "." when even it does not.
std::string LibelleBlocMoyennes(vcl::TCanvas& canvas, const vcl::TRect& boite, int rang);

} // namespace tvl
