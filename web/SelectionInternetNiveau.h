#pragma once
// The audience chooser of a web item: the classes under their levels, the groups and, for agenda
// events, the teachers, as a two-level check list over the selection table (tables/web/
// SelectionInternet.h). The caller may open it several times (classes and groups, then teachers)
// before it applies or drops the selection.
#include <QImage>
#include <cstdint>
#include <string>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheListeSelectionInternetNiveau : public vcl::TForm {
public:
    explicit TFicheListeSelectionInternetNiveau(QWidget* owner = nullptr);
    ~TFicheListeSelectionInternetNiveau() override;

    TVyxPanel* PanelHaut;
    vcl::TButton* BtnCocher;
    vcl::TButton* BtnDecocher;
    TVyxSortedStringList* ListeSelection;
    TVyxPanel* PanelBas;
    vcl::TButton* BtnValider;
    vcl::TButton* BtnAnnuler;

    uint8_t GenreSelection = 1;
    QImage ImageCoche, ImageCocheGrise;

    void ConstruireListe();
    void ActualiserNombreLignes();
    void BtnCocherClick();
    void BtnDecocherClick();
    void BtnValiderClick();
    void BtnAnnulerClick();
    void ListeSelectionKeyDown(uint16_t& key);

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
};

extern TFicheListeSelectionInternetNiveau* FicheListeSelectionInternetNiveau;

// genreElement 0 an information item, 1 an agenda event; genreSelection 1 the classes and groups,
// 2 the teachers; element the item's record, 0 for a new one. The modal result.
int32_t SelectionInternetOuvrir(uint8_t genreElement, uint8_t genreSelection, uint32_t element, const std::string& titre);
// The choices written as links of the item (nothing for 0), then the selection dropped.
void SelectionInternetAppliquer(uint32_t element);
uint32_t SelectionInternetNombreClasses();
uint32_t SelectionInternetNombreGroupes();
uint32_t SelectionInternetNombreProfesseurs();
bool SelectionInternetExiste();

void InitialiserSelectionInternet();
void FinaliserSelectionInternet();

} // namespace tvl
