#pragma once
// The field catalogue shared by the text import and export assistants: every kind of data that can
// be imported or exported, its fields (names, labels, mandatory flags, widths, column handlers) and
// where each field stands in the file. One catalogue object exists, made and filled at the imports
// folder's start and freed at its end; the assistants place, remove and reorder its fields, keep the
// placement in saved formats and declare the matching columns on their file components.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QComboBox;

namespace tvl {

class TVyxFichierImportExport;
class TChampImportExport;
class TDonneeImportExport;

// Directions: many members exist once per direction.
constexpr int32_t kSensImport = 0;
constexpr int32_t kSensExport = 1;
// Slots of column positions per field and direction.
constexpr int32_t kNombreEmplacementsPositions = 3;
// Value type code of a string column; every field of the catalogue is declared with it.
constexpr int32_t kTypeValeurChaineImportExport = 256;
// Highest column a position may name: a line of the file holds at most 255 fields, so a saved
// position beyond it cannot be a column of the file.
constexpr int32_t kPositionMaximaleImportExport = 255;

// A column handler of the file components: called for its column on every line (on import `texte`
// carries the field read, on export the handler puts the value to write into it).
using TTraitementColonne = void (*)(TVyxFichierImportExport& composant, int32_t colonne, int32_t& typeValeur,
                                    int32_t largeur, int32_t donnee, bool& continuer, std::string& texte,
                                    bool& garder);

// What the catalogue asks of a file component: emptying its columns and declaring them one by one
// (`AjouterColonne` answers the new column count).
class TColonnesComposantImportExport {
public:
    virtual ~TColonnesComposantImportExport() = default;
    virtual void ViderColonnes() = 0;
    virtual int32_t AjouterColonne(const std::string& nom, int32_t typeValeur, int32_t largeur, int32_t donnee,
                                   TTraitementColonne traitement) = 0;
};

// The INI file of a saved format, as the catalogue reads and writes it (sections and keys).
class TIniFormatImportExport {
public:
    virtual ~TIniFormatImportExport() = default;
    virtual int32_t LireEntier(const std::string& section, const std::string& cle, int32_t defaut) = 0;
    virtual void EcrireEntier(const std::string& section, const std::string& cle, int32_t valeur) = 0;
    virtual bool LireBooleen(const std::string& section, const std::string& cle, bool defaut) = 0;
    virtual void EcrireBooleen(const std::string& section, const std::string& cle, bool valeur) = 0;
    virtual std::string LireChaine(const std::string& section, const std::string& cle, const std::string& defaut) = 0;
    virtual void EcrireChaine(const std::string& section, const std::string& cle, const std::string& valeur) = 0;
};

// One position put aside when a saved format is read.
struct TCorrectionFormat {
    int32_t Donnee = 0;
    std::string Libelle; // names the kind in the message
    int32_t Champ = 0;
    int32_t Position = 0;
    bool Double = false; // else outside the columns 1 to 255
};

using TListeChamps = std::vector<std::unique_ptr<TChampImportExport>>;
// A walk's visitor: true stops the walk.
using TVisiteurChamp = std::function<bool(TChampImportExport&)>;

// Something that holds fields: a kind, or a field with sub-fields. Destroying it destroys them.
class TConteneurChamps {
public:
    virtual ~TConteneurChamps() = default;
    std::unique_ptr<TListeChamps> Champs;

    // Every field, sub-fields included, in declaration order, depth first.
    bool ParcourirChamps(const TVisiteurChamp& visiteur) const;
    // The fields available for the direction, active and/or inactive, into sub-fields or not.
    bool ParcourirChampsSens(int32_t sens, bool actifs, bool inactifs, bool sousChamps,
                             const TVisiteurChamp& visiteur) const;
    // As above, also placed in `emplacementPlace` (when >= 0) and not placed in `emplacementNonPlace`
    // (when >= 0).
    bool ParcourirChampsPlaces(int32_t sens, int32_t emplacementPlace, int32_t emplacementNonPlace, bool actifs,
                               bool inactifs, bool sousChamps, const TVisiteurChamp& visiteur) const;
};

class TChampImportExport : public TConteneurChamps {
public:
    int32_t Ident = 0;
    std::string Nom;
    std::string LibelleStd; // generic label, translated: the column name and header text
    std::string Libelle;    // specific label, translated: the assistants' lists
    std::string CleLibelleStd, CleLibelle; // their translation keys
    std::array<bool, 2> Disponible{};
    bool AvecSousChamps = false;
    std::array<bool, 2> Obligatoire{};
    std::array<TTraitementColonne, 2> Traitement{};
    int32_t Largeur = 0;
    int32_t TypeValeur = kTypeValeurChaineImportExport;
    std::array<bool, 2> Actif{true, true};
    std::array<std::array<int32_t, kNombreEmplacementsPositions>, 2> Positions{};
    std::array<std::array<int32_t, kNombreEmplacementsPositions>, 2> PositionsParDefaut{};
    TDonneeImportExport* Donnee = nullptr;
    // The value is a secret (a password): a preview shows it masked, never in clear.
    bool Secret = false;

    bool EstObligatoire(int32_t sens) const;
    int32_t Position(int32_t sens, int32_t emplacement) const;
    void SetPosition(int32_t sens, int32_t emplacement, int32_t valeur);
    bool EstPlace(int32_t sens, int32_t emplacement) const { return Position(sens, emplacement) > 0; }
    bool EstNonPlace(int32_t sens, int32_t emplacement) const { return Position(sens, emplacement) == 0; }
    // Switching a direction off clears the field's positions for it.
    void SetActif(int32_t sens, bool valeur);
    // Both directions: the slot gets its default position (with defaults, where available), else 0.
    void ReinitialiserPositionsChamp(int32_t emplacement, bool avecDefauts);
};

class TDonneeImportExport : public TConteneurChamps {
public:
    int32_t Ident = 0; // names the section "Groupe%d" of the saved formats
    std::string Nom;
    std::string Libelle;
    std::string CleLibelle;
    std::array<bool, 2> Disponible{};
    std::array<int32_t, 2> NombrePositionsSens{};

    TDonneeImportExport();

    // Declaration: each returns the new field, appended and active both ways. A position array has
    // 1 to 3 entries (the default and starting positions); slots it does not cover get 0.
    TChampImportExport* DeclarerChamp(int32_t ident, bool avecSousChamps, const std::string& nom,
                                      const std::string& cleLibelleStd, const std::string& cleLibelle,
                                      int32_t typeValeur, bool obligatoireImport, bool obligatoireExport,
                                      TTraitementColonne traitementImport, TTraitementColonne traitementExport,
                                      int32_t largeur, std::initializer_list<int32_t> positionsImport,
                                      std::initializer_list<int32_t> positionsExport);
    TChampImportExport* DeclarerChampImport(int32_t ident, bool avecSousChamps, const std::string& nom,
                                            const std::string& cleLibelleStd, const std::string& cleLibelle,
                                            int32_t typeValeur, bool obligatoire, TTraitementColonne traitement,
                                            std::initializer_list<int32_t> positions);
    TChampImportExport* DeclarerChampExport(int32_t ident, bool avecSousChamps, const std::string& nom,
                                            const std::string& cleLibelleStd, const std::string& cleLibelle,
                                            int32_t typeValeur, bool obligatoire, TTraitementColonne traitement,
                                            int32_t largeur, std::initializer_list<int32_t> positions);

    // Walks in declaration order, depth first, over the fields available for the direction.
    TChampImportExport* NiemeChamp(int32_t sens, int32_t n) const;
    TChampImportExport* NiemeChampActif(int32_t sens, int32_t n) const;
    TChampImportExport* NiemeChampNonPlace(int32_t sens, int32_t emplacement, int32_t n) const;
    TChampImportExport* ChampALaPosition(int32_t sens, int32_t emplacement, int32_t position) const;
    int32_t NombreChampsActifs(int32_t sens) const;
    int32_t NombreChampsPlaces(int32_t sens, int32_t emplacement) const;
    int32_t NombreChampsNonPlaces(int32_t sens, int32_t emplacement) const;
    int32_t PositionMaximale(int32_t sens, int32_t emplacement) const;
    // Whatever the direction, sub-fields included; names compared exactly.
    TChampImportExport* ChampParNom(const std::string& nom) const;
    TChampImportExport* ChampParIdent(int32_t ident) const;

    int32_t NombrePositions(int32_t sens) const;
    TColonnesComposantImportExport* ComposantImport() const { return composantImport_; }
    TColonnesComposantImportExport* ComposantExport() const { return composantExport_; }
    void SetComposantImport(TColonnesComposantImportExport* c) { composantImport_ = c; }
    void SetComposantExport(TColonnesComposantImportExport* c) { composantExport_ = c; }
    TColonnesComposantImportExport* Composant(int32_t sens) const;
    void SetDisponible(int32_t sens, bool valeur);
    // Slot 0 of the kind's own fields (sub-fields apart).
    void ReinitialiserPositionsDonnee(bool avecDefauts);

private:
    TChampImportExport* Ajouter(std::unique_ptr<TChampImportExport> champ);
    TColonnesComposantImportExport* composantImport_ = nullptr;
    TColonnesComposantImportExport* composantExport_ = nullptr;
};

// The catalogue: the kinds in declaration order and the general settings of a format.
class TListeDonneesImportExport {
public:
    virtual ~TListeDonneesImportExport() = default;

    std::vector<std::unique_ptr<TDonneeImportExport>> Donnees;
    bool AvecEntete = false;
    uint8_t Type = 0; // 0 dBase, 1 fixed-width text, 2 separated text
    char Separateur = 0; // 0 none
    uint8_t ModeImport = 0;

    TDonneeImportExport* AjouterDonnee(int32_t ident, const std::string& nom, const std::string& cleLibelle,
                                       bool import, bool export_);

    // Which: 0 the name, 1 the generic label, 2 the specific label ("* " before the labels of a field
    // mandatory for the direction); no field gives the label of an ignored column.
    static std::string LibelleChamp(const TChampImportExport* champ, int32_t lequel, int32_t sens);

    // Empties the combo and adds the label of each kind available for the direction, the kind as
    // the item's data (a pointer).
    void RemplirListeDonnees(int32_t sens, QComboBox& combo) const;
    int32_t NombreDonnees(int32_t sens) const;
    TDonneeImportExport* NiemeDonnee(int32_t sens, int32_t n) const;
    TDonneeImportExport* DonneeParIdent(int32_t ident) const;
    // Index among the kinds available for the direction; a kind not among them gives the last
    // available one's; -1 when none is available.
    int32_t IndexDonnee(int32_t sens, int32_t ident) const;
    void DetacherComposants();
    void ReinitialiserPositionsDonnees(bool avecDefauts);

    // Positions of one slot of a kind put right: unavailable fields unplaced, a position taken twice
    // kept by the first declared field, positions beyond the last possible column unplaced, export
    // positions renumbered without gaps. True when something was corrected.
    // `corrections`, when given, receives each position taken twice or out of the columns.
    bool NormaliserPositions(TDonneeImportExport& donnee, int32_t sens, int32_t emplacement,
                             std::vector<TCorrectionFormat>* corrections = nullptr);
    // Reads the positions of the kind's active fields from a saved format, then normalises them.
    // True when what was read had to be corrected.
    bool LirePositions(TDonneeImportExport& donnee, int32_t sens, TIniFormatImportExport& ini,
                       std::vector<TCorrectionFormat>* corrections = nullptr);
    void EcrirePositions(TDonneeImportExport& donnee, int32_t sens, TIniFormatImportExport& ini);
    // Declares the file's columns on the kind's component for the direction: the field placed at
    // each position up to `nombre` (the highest position when negative), a filler named by its
    // number elsewhere.
    void PreparerColonnes(TDonneeImportExport& donnee, int32_t sens, int32_t nombre, int32_t largeurBouche,
                          TTraitementColonne traitementBouche);

    // A saved format file for the direction (imports/texte/ListeDonneesImportExportFormat.h): saving
    // writes beside and renames, false when the file could not be written (the former one stays);
    // loading resets the catalogue, then reads the file (a missing file reads as empty), false when
    // an existing file cannot be read; `corrige` says whether positions read had to be put right,
    // `raison` why a save failed, `corrections` which positions were put aside.
    virtual bool SauverFormat(int32_t sens, const std::string& fichier, std::string* raison = nullptr);
    virtual bool ChargerFormat(int32_t sens, const std::string& fichier, bool* corrige = nullptr,
                               std::vector<TCorrectionFormat>* corrections = nullptr);
    // The general settings and the positions of every kind available for the direction. Reading
    // starts from the defaults; true when a position read had to be corrected.
    virtual void EcrireFormat(int32_t sens, TIniFormatImportExport& ini);
    virtual void EcrireGeneral(TIniFormatImportExport& ini);
    virtual bool LireFormat(int32_t sens, TIniFormatImportExport& ini,
                            std::vector<TCorrectionFormat>* corrections = nullptr);
    virtual void LireGeneral(TIniFormatImportExport& ini);
    // General defaults, and slot 0 of every field back to its default position.
    virtual void Reinitialiser();
    virtual void ValeursParDefaut();
};

class TListeDonneesImportExportTVL : public TListeDonneesImportExport {
public:
    char SeparateurGroupe = 0; // separates several values inside one field

    void EcrireGeneral(TIniFormatImportExport& ini) override;
    void LireGeneral(TIniFormatImportExport& ini) override;
    void ValeursParDefaut() override;
};

// Fills a catalogue with every kind and field of the assistants.
void DeclarerDonnees(TListeDonneesImportExportTVL& liste);

// The program's catalogue: made and filled at the imports folder's start, nullptr outside it.
TListeDonneesImportExportTVL* ListeDonneesImportExport();
void InitialiserListeDonneesImportExport();
void FinaliserListeDonneesImportExport();

} // namespace tvl
