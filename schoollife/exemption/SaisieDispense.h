#pragma once
// The exemption dialog: a period, the subjects the chosen pupils all follow in it, ticked, and a
// comment. Creating gives one exemption per ticked subject and pupil; changing an exemption keeps it
// to exactly one subject. Every write goes through the exemptions table.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TBoutonDialogue;

// A subject offered: its record, label, code, colour and tick.
struct MatiereOfferte {
    uint32_t Matiere = 0;
    std::string Libelle, Code;
    uint32_t Couleur = 0;
    bool Cochee = false;
};

// The subjects of the courses every pupil follows between the two days (a course counts when it is
// held in at least one week of the period, its cancelled weeks included), in the subjects' order.
std::vector<uint32_t> MatieresCommunesEleves(const std::vector<uint32_t>& eleves, double debut, double fin);

class TFicheSaisieDispense : public vcl::TForm {
public:
    explicit TFicheSaisieDispense(QWidget* owner = nullptr);

    TVyxPanel* PanelEnTete;
    vcl::TLabel* Label1;
    TVyxPanel* PanelPeriode;
    vcl::TLabel* LabelDu;
    vcl::TDateTimePicker* SaisieDebut;
    vcl::TLabel* LabelAu;
    vcl::TDateTimePicker* SaisieFin;
    vcl::TLabel* LabelCochez;
    TVyxPanel* PanelListes;
    TVyxStringList* ListeMatieresDispensees;
    TVyxPanel* PanelBoutons;
    vcl::TLabel* PanelTitreCommentaire;
    vcl::TCustomEdit* EditCommentaire;
    TBoutonDialogue* BtnAnnuler;
    TBoutonDialogue* BtnValider;

    // The exemption changed (0 when creating), the pupils, the period.
    uint32_t DispenseModifiee = 0;
    std::vector<uint32_t> Eleves;
    double Debut = 0, Fin = 0;
    uint32_t MatierePreselectionnee = 0;
    std::vector<MatiereOfferte> Matieres;

    // The subjects again for the period; the ticks kept on those still offered when asked.
    void RemplirMatieres(bool garderCoches);
    bool UneMatiereCochee() const;
    void BasculerMatiere(int position);  // from 1
    void ModificationPeriode();
    // False when the change was refused and the dialog stays open.
    bool Valider();

private:
    void Disposer();
};

// A borderless panel of the exemption forms.
TVyxPanel* PanneauDispense(QWidget* parent, const char* nom, vcl::TAlign a);

// 1 Valider, 2 Annuler. With an exemption it is changed; without, exemptions are made for the pupils.
int SaisirDispense(uint32_t dispense, const std::vector<uint32_t>& eleves);
// The dialog while it is shown (tests drive it), else null.
TFicheSaisieDispense* FicheSaisieDispense();

void InitialiserSaisieDispense();
void FinaliserSaisieDispense();

} // namespace tvl
