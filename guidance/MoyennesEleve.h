#pragma once
// The modal dialog of a pupil's averages that the guidance list opens from his yearly average:
// every service he follows in the class, period by period of the class's scheme and for the year,
// and his general averages below them. It only shows; its one interaction is the sort.
#include <QPushButton>
#include <cstdint>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "tables/orientation/MoyennesEleveOrientation.h"

namespace tvl {

class TFicheMoyenneEleve : public vcl::TForm {
public:
    TFicheMoyenneEleve(uint32_t eleve, uint32_t classe, QWidget* owner = nullptr);
    ~TFicheMoyenneEleve() override;

    TVyxSortedStringList* ListeMoyennes;
    TVyxSortedStringList* ListeMoyennesTotales;
    TVyxPanel* Panel1;
    QPushButton* BtnFermer;
    MoyennesEleveOrientation Moyennes;

    void Trier();

private:
    void DeclarerListe(TVyxSortedStringList* liste, bool totaux);
    void Dimensionner();
    int courante_ = -1, sauvee_ = -1;
};

// Shows the dialog for the pupil in the class (record numbers) and gives its modal result.
int AfficherMoyennesEleve(uint32_t eleve, uint32_t classe);

} // namespace tvl
