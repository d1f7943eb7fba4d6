#pragma once
// The correspondence form of an import: the imported teachers, classes, groups or subjects that have
// no counterpart in the base, each with the base entity the user says it stands for (or the action
// the import takes without one). "Valider" keeps each pair in the correspondence table and hands on
// to the import's next step; " Annuler l'importation" closes with modal result 2 and the caller
// abandons its import.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "controls/VclListeTriee.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "recordstore/Stockage.h"
#include "tables/EcnDonnee.h"
#include "tables/ShortString.h"

namespace tvl {

// Form kinds (which entities are listed).
constexpr uint8_t kFicheCorrespondanceProfesseurs = 0, kFicheCorrespondanceClasses = 1, kFicheCorrespondanceGroupes = 2,
                  kFicheCorrespondanceMatieres = 3;
// Modes (which import opens it).
constexpr uint8_t kModeCorrespondanceSconet = 0, kModeCorrespondanceStsWeb = 1, kModeCorrespondanceVyx = 2;

// What the running import tells the form: its kind (6: the planning product), whether it imports
// courses, which staged entities matter and what follows "Valider". A predicate left empty holds
// for every row; a step left empty does nothing.
struct ImportPourCorrespondance {
    uint8_t TypeImport = 0;
    bool CoursImportes = false;
    std::function<bool(const LigneImportProfesseur&)> ProfesseurAMontrer, ProfesseurACreer;
    std::function<bool(const LigneImportClasse&)> ClasseNecessaire;
    std::function<bool(const LigneImportGroupe&)> GroupeNecessaire;
    std::function<bool(const LigneImportMatiere&)> MatiereNecessaire;
    std::function<void()> ImporterProfesseurs, ImporterClasses, ImporterGroupes, ImporterMatieres;
};

// A row of the form's work table: unique on (Nom, Second), its second index on the entity.
struct LigneCorrespondanceVyx {
    ShortString<25> Nom;        // the imported name (a subject's label)
    ShortString<25> Second;     // the imported first name or code
    ShortString<25> CoteBase;   // the chosen entity's name, or the action text
    ShortString<25> SecondBase; // the chosen teacher's first name or subject's code
    uint32_t Entite;            // the chosen entity's ident, 0 when none
    int32_t IdentImport;        // the staged row's ident
};

class TFicheCorrespondanceVyx : public vcl::TForm {
public:
    TFicheCorrespondanceVyx(uint8_t genre, uint8_t mode, ImportPourCorrespondance import, QWidget* owner = nullptr);
    ~TFicheCorrespondanceVyx() override;

    vcl::TLabel* LabelTitre;
    vcl::TLabel* LabelExplication[4];
    TVyxSortedStringList* ListeCorrespondance;
    vcl::TButton* BoutonValider;
    vcl::TButton* BoutonAnnulerImport;

    uint8_t Genre() const { return genre_; }
    uint8_t Mode() const { return mode_; }
    TTableStockage* Lignes() const { return lignes_; }
    // The work row the selection dialog is open for (its record number), 0 outside a choice.
    uint32_t LigneEnChoix() const { return ligneChoisie_; }
    int NombreLignes() const;
    // The work row at the list's data row (from 1), made current.
    bool AllerALigne(int ligne) const;
    LigneCorrespondanceVyx& LigneCourante() const { return EnregistrementCourant<LigneCorrespondanceVyx>(lignes_); }

    // The selection dialog on the current row; on OK its first row resets the row, another assigns
    // the entity of that row.
    void Choisir(int ligne);
    // The current row takes the base entity of that record number, or goes back to its action.
    void Affecter(uint32_t numero);
    void Reinitialiser();
    // The base entity to pre-select for the current row: its record number, 0 for none.
    uint32_t ProposerEntiteBase() const;
    void Valider();

private:
    void Remplir();
    void DefinirTextes();
    void DeclarerColonnes();
    void Actualiser();
    std::string TexteAction() const;
    // Writes the match and names into the current row's staged row.
    void MettreAJourStockage(uint32_t entite, const std::string& nom, const std::string& second);
    bool Ajouter(const std::string& nom, const std::string& second, int32_t ident, uint32_t entite);

    uint8_t genre_, mode_;
    ImportPourCorrespondance import_;
    TTableStockage* lignes_ = nullptr;
    uint32_t ligneChoisie_ = 0;
    // The staged rows' names as the import gave them, by staged ident: a row's own names are cut to
    // 25 characters, which a staged name of 30 would lose when the row goes back to its action.
    std::map<int32_t, std::pair<std::string, std::string>> nomsImportes_;
};

extern TFicheCorrespondanceVyx* FicheCorrespondanceVyx;

// Frees a previous form, opens one for the kind and mode, modal, frees it: 1 after "Valider", 2
// after " Annuler l'importation".
int OuvrirCorrespondanceVyx(uint8_t genre, uint8_t mode, const ImportPourCorrespondance& import = {});
// The open form's pre-selection for its current row; 0 without a form.
uint32_t ProposerEntiteBase();

void InitialiserFicheCorrespondanceVyx();
void FinaliserFicheCorrespondanceVyx();

} // namespace tvl
