#pragma once
// The modal list editor with several columns: the options and their links with the chosen
// specialities, the receiving establishments, and the follow-up action kinds of one direction.
#include <QEvent>
#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

class QWidget;

namespace tvl {

class TVyxSpeedButton;

enum GenreListeEdition : uint8_t {
    gleAucun = 0,
    gleOptions = 1,
    gleEtablissements = 2,
    gleEnvois = 3,
    gleReceptions = 4
};

class TFicheListeEdition : public vcl::TForm {
public:
    explicit TFicheListeEdition(QWidget* owner = nullptr);
    ~TFicheListeEdition() override;

    TVyxSortedStringList* ListeEdition;
    TVyxPanel* PanelBoutonsUpDown;
    TVyxPanel* PanelUpDown;
    TVyxSpeedButton* BtnUp;
    TVyxSpeedButton* BtnDown;
    TVyxPanel* PanelQuitter;
    TVyxSpeedButton* BtnQuitter;
    TVyxPanel* PanelBtn1;
    TVyxSpeedButton* Button1;
    TVyxPanel* PanelBtn2;
    TVyxSpeedButton* Button2;

    uint8_t Genre = gleAucun;
    // The rows in display order: option, establishment or action record numbers.
    std::vector<uint32_t> Lignes;
    // The options' links are those of these specialities.
    std::vector<uint32_t> Specialites;
    // The row being created: the option's first two labels, the establishment's department and name,
    // the action's code.
    std::string Attente1, Attente2;
    bool UpDownMontre = false;

    void Preparer(uint8_t genre, bool upDown, bool bouton1, bool bouton2);
    // The rows read again for the kind.
    void Remplir();
    void Actualiser();
    // Width from the columns, 8 to 12 rows.
    void Redimensionner();
    void Deplacer(int sens);
    void SupprimerOptionsChoisies();
    uint32_t ElementDeLigne(int row) const;

protected:
    bool event(QEvent* e) override;

private:
    void DeclarerOptions();
    void DeclarerEtablissements();
    void DeclarerActions();
    bool actif_ = false;
    // The sort of the options: by links (column "0") or by labels.
    bool triParLiens_ = false;
};

extern TFicheListeEdition* FicheListeEdition;

// The options linked to those specialities; caption after the first one's label; at the position.
bool EditerOptionsSpecialite(const std::vector<uint32_t>& specialites, QPoint position);
// At the anchor's top right corner.
bool EditerEtablissementsAccueil(QWidget* ancre);
// 20 pixels right of and below the form.
bool EditerActionsDeSuivi(QWidget* fiche, bool envois);

void FinaliserListeEdition();

} // namespace tvl
