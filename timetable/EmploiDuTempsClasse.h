#pragma once
// The class's timetable: one week of the courses of the one selected class and of its groups on the
// week grid, display 6 of the class data, with the class's pupil list beside it. A course chosen on
// the grid narrows that list to the course's pupils (its group's, or the class's for a class course)
// and is kept while the screen is hidden, until another week is picked. While the screen is shown the
// classes list takes one class at a time.
#include <QWidget>
#include <cstdint>
#include <memory>

#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Forms.h"
#include "timetable/EmploiDuTempsEleve.h"

namespace tvl {

class TGrilleZoom;

class TFicheAffEmploiDuTpsClasse : public TFicheAffEmploiDuTps {
public:
    explicit TFicheAffEmploiDuTpsClasse(QWidget* owner = nullptr);
    ~TFicheAffEmploiDuTpsClasse() override;

    TVyxPanel* PanelListe;
    std::unique_ptr<TGrilleZoom> GrilleVyxClasse;

    void FormCreate();
    void ObjetDomaineSurPostModificationDomaine() override;
    void PanelFondPreResize();
    void PanelFondGrillePreResize();
    void CreerGrille();
    void LibererGrille();
};

// The week the screen shows again when it comes back; empty at start.
extern TypeDomaineHebdomadaire SemaineEmploiDuTempsClasse;
// The course chosen on the class grid, kept while the screen is hidden (0 for none).
extern uint32_t CoursRetenuClasse;

// The four routines of the class data's display, and the school-year settings' reset.
void AfficherEmploiDuTempsClasse(QWidget* panel);
void MasquerEmploiDuTempsClasse();
void ActualiserEmploiDuTempsClasse(bool redimensionner);
void DisposerEmploiDuTempsClasse();
void ReinitialiserSemaineEmploiDuTempsClasse();
void PreparerSemainesEmploiDuTempsClasse();
bool EmploiDuTempsClasseAffiche();
TFicheAffEmploiDuTpsClasse* FicheAffEmploiDuTpsClasse();
// The class and group of the course chosen on the shown class grid (group 0 for a class course);
// False when the screen is hidden or no course is chosen.
bool CoursChoisiEmploiDuTempsClasse(uint32_t& classe, uint32_t& groupe);

void InitialiserEmploiDuTempsClasse();
void FinaliserEmploiDuTempsClasse();

} // namespace tvl
