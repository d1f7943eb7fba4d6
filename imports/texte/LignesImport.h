#pragma once
// Between the import component, which hands over one field of a line at a time, and a kind's line
// handler, which needs the whole line: each field goes through its kind's value store, which cleans
// the text and files it into the line's record under the slot of its catalogue field, and, during a
// preview, records the cell and its diagnostic in the preview table that the assistant's grid shows.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "controls/VclGrille.h"
#include "imports/common/BilanImport.h"
#include "imports/texte/ListeDonneesImportExport.h"

class QImage;

namespace tvl {

class TVyxFichierImport;
class TVyxFichierImportExport;

// A slot of a kind's line record: the name of the catalogue field that fills it and its maximum length.
struct TCaseLigneImport {
    const char* Nom;
    int32_t Maximum;
};

// The nine slot tables; the pupils' groups use the pupils' one, the companies the internship
// supervisors' one.
enum class GenreLigneImport : uint8_t { Eleve, Matiere, Professeur, Classe, Groupe, Service, Personnel, Inspecteur, MaitreDeStage };
std::span<const TCaseLigneImport> CasesLigneImport(GenreLigneImport genre);
// The slot table of a kind ident of the assistant (0 subjects ... 14 inspectors); pupils otherwise.
GenreLigneImport GenreLigneDuGenreImport(int32_t identGenre);
// The last slot whose name is the field's name, exactly; 0 (the slot of the values no handler reads) when none.
int32_t CaseLigneImportParNom(GenreLigneImport genre, const std::string& nom);

// The pupils' slots, by the name of the field that fills them.
enum CaseLigneEleve : int32_t {
    ColEleveBidon = 0, ColEleveNAbsence = 1, ColEleveNRetard = 2, ColEleveNom = 3, ColElevePrenom = 4,
    ColElevePrenom2 = 5, ColElevePrenom3 = 6, ColEleveNaissance = 7, ColEleveSexe = 8, ColEleveAdresse1 = 9,
    ColEleveAdresse2 = 10, ColEleveAdresse3 = 11, ColEleveAdresse4 = 12, ColEleveCodePostal = 13, ColEleveVille = 14,
    ColElevePays = 15, ColEleveEmail = 16, ColELeveTelPort = 17, ColEleveSmsAutorise = 18, ColEleveEmailAutorise = 19,
    ColEleveClasse = 20, ColEleveLogin = 21, ColEleveMotDePasse = 22, ColEleveLoginENT = 23, ColEleveLieu = 24,
    ColEleveNation = 25, ColEleveMajeur = 26, ColElevePupille = 27, ColEleveOrphelin = 28, ColEleveNoNation = 29,
    ColEleveDateEntree = 30, ColEleveDateSortie = 31, ColEleveDernEtb = 32, ColEleveEtbPrece = 33, ColEleveFormation = 34,
    ColEleveRedoubl = 35, ColEleveGroupes = 36, ColEleveOptions = 37, ColEleveOption1 = 38, ColEleveOption2 = 39,
    ColEleveOption3 = 40, ColEleveOption4 = 41, ColEleveOption5 = 42, ColEleveOption6 = 43, ColEleveQualite = 44,
    ColEleveStatut = 45, ColEleveDernForma = 46, ColEleveDernClasse = 47, ColEleveResp1Civil = 48, ColEleveResp1Nom = 49,
    ColEleveResp1Prenom = 50, ColEleveResp1Adr1 = 51, ColEleveResp1Adr2 = 52, ColEleveResp1Adr3 = 53, ColEleveResp1Adr4 = 54,
    ColEleveResp1CP = 55, ColEleveResp1Ville = 56, ColEleveResp1Pays = 57, ColEleveResp1Email = 58, ColEleveResp1TelF = 59,
    ColEleveResp1TelP = 60, ColEleveResp1TelB = 61, ColEleveResp1MDP = 62, ColEleveResp1Login = 63, ColEleveResp1LoginENT = 64,
    ColEleveResp2Civil = 65, ColEleveResp2Nom = 66, ColEleveResp2Prenom = 67, ColEleveResp2Adr1 = 68, ColEleveResp2Adr2 = 69,
    ColEleveResp2Adr3 = 70, ColEleveResp2Adr4 = 71, ColEleveResp2CP = 72, ColEleveResp2Ville = 73, ColEleveResp2Pays = 74,
    ColEleveResp2Email = 75, ColEleveResp2TelF = 76, ColEleveResp2TelP = 77, ColEleveResp2TelB = 78, ColEleveResp2MDP = 79,
    ColEleveResp2Login = 80, ColEleveResp2LoginENT = 81, ColEleveJeuCoeff = 82, ColEleveContact1Nom = 83, ColEleveContact1TelPerso = 84,
    ColEleveContact1TelPro = 85, ColEleveContact2Nom = 86, ColEleveContact2TelPerso = 87, ColEleveContact2TelPro = 88, ColEleveContact3Nom = 89,
    ColEleveContact3TelPerso = 90, ColEleveContact3TelPro = 91, ColEleveCertifSecurite = 92, ColEleveBrevetInfoInternet = 93, ColEleveEntreprise = 94,
    ColEleveExamenScolaire = 95, ColEleveAFPS = 96, ColEleveFamille = 97, ColEleveMDSNom = 98, ColEleveMDSPrenom = 99,
    ColEleveNumeroGEP = 100,
};

// One line's values, by slot from 0, every slot empty at first.
class LigneImport {
public:
    explicit LigneImport(GenreLigneImport genre);
    GenreLigneImport Genre() const { return genre_; }
    int32_t NombreCases() const { return int32_t(valeurs_.size()); }
    // An unknown slot reads empty and files nothing.
    const std::string& Valeur(int32_t c) const;
    bool Donne(int32_t c) const { return !Valeur(c).empty(); }
    void Ranger(int32_t c, std::string valeur);

private:
    GenreLigneImport genre_;
    std::vector<std::string> valeurs_;
};

// Kind idents of the assistant's components.
constexpr int32_t kGenreImportMatieres = 0;
constexpr int32_t kGenreImportProfesseurs = 1;
constexpr int32_t kGenreImportClasses = 2;
constexpr int32_t kGenreImportGroupes = 3;
constexpr int32_t kGenreImportEleves = 4;
constexpr int32_t kGenreImportServices = 5;
constexpr int32_t kGenreImportGroupesEleves = 10;
constexpr int32_t kGenreImportMaitresDeStage = 11;
constexpr int32_t kGenreImportEntreprises = 12;
constexpr int32_t kGenreImportPersonnels = 13;
constexpr int32_t kGenreImportInspecteurs = 14;

// The counters of a pass, all 0 at its start.
struct TCompteursImport {
    int32_t NbEleves = 0, NbLieux = 0, NbMef = 0, NbPays = 0, NbEtablissements = 0, NbQualites = 0, NbRegimes = 0,
            NbStatuts = 0, NbCivilites = 0, NbResponsables = 0, NbTelephones = 0, NbClasses = 0, NbMatieres = 0,
            NbMetaMatieres = 0, NbProfesseurs = 0, NbNiveaux = 0, NbBulletins = 0, NbServices = 0, NbGroupes = 0,
            NbSousMatieres = 0, NbRelationsGroupeClasse = 0, NbGroupesEleve = 0, NbAgents = 0, NbFonctions = 0,
            NbEntreprises = 0, NbMaitresDeStage = 0;
};

// One count of the end message: the count, its singular and plural codes (1 and 2 for pupils...).
struct TCompteFinImport {
    int32_t Nombre = 0;
    int32_t CodeSingulier = 0, CodePluriel = 0;
};

// A line a real pass read, kept until every line is read.
struct TLigneLueImport {
    int32_t Numero = 0;      // data line, from 1
    int32_t LigneSource = 0; // line of the source where it starts
    std::unique_ptr<LigneImport> Valeurs;
};

struct TEtatPasseImport {
    int32_t Genre = -1;                   // kind ident of the running component
    TDonneeImportExport* Donnee = nullptr; // its catalogue kind
    bool Apercu = true;
    int32_t NumeroLigne = 1; // the current data line, from 1, header not counted
    // the preview grid's column count: the preview's cells raise it
    int32_t NombreColonnesApercu = 0;
    // set by the assistant before a real run: a column holds the groups, the class
    bool AvecColonneGroupes = false, AvecColonneClasse = false;
    char SeparateurGroupe = ' ';
    std::string Source; // the file's name (or the clipboard's), for the report
    TCompteursImport Compteurs;
    std::unique_ptr<LigneImport> Ligne; // the line being read
    std::vector<TLigneLueImport> Lignes;
    // filled by the kind's end: the report and the end message's counts (the first is the main one);
    // AfficherMessageFin false when the kind shows none
    TBilanImport Bilan;
    std::vector<TCompteFinImport> MessageFin;
    bool AfficherMessageFin = false;
    bool Abandonnee = false;
    std::string RaisonAbandon;
    // before each line is applied, with its data line number; may throw
    std::function<void(int32_t numero)> AvantApplicationLigne;
};

TEtatPasseImport& EtatPasseImport();

// Code of NettoyerValeur.
enum : uint8_t { kValeurIntacte = 0, kValeurTropCourte = 1, kValeurCoupee = 2, kValeurBlancsRetires = 5 };
// Cleans a value: blanks (controls and spaces) at both ends removed when `couper`, then a text
// longer than `maximum` cut to its first characters as received and trimmed again; below `minimum`
// the result is left as it was. A text made only of blanks gives empty with code 5; a tab at an end
// goes without code 5.
uint8_t NettoyerValeur(const std::string& texte, bool couper, int32_t minimum, std::string& resultat, int32_t maximum);

// A cell of the preview: the field's text as read (masked when the field is a secret), whether the
// value had to be cleaned, whether its column holds no catalogue field, and the diagnostic: a
// title, CR LF, a detail.
struct TCelluleApercu {
    int32_t Ligne = 0, Colonne = 0;
    bool Corrigee = false, HorsCatalogue = false;
    std::string Valeur, Bulle;
};

// The preview's cells, unique by (line, column), made afresh by every preview.
class TApercuImport {
public:
    // Fills the buffer: value, line, column, outside flag; not corrected, no hint.
    void PreparerCellule(const std::string& texte, int32_t ligne, int32_t colonne, bool horsCatalogue);
    // The buffer corrected, its hint the title, CR LF, the detail (cut to 255).
    void SignalerErreurCellule(const std::string& titre, const std::string& detail);
    // Inserts the buffer; false when the cell is there already.
    bool AjouterCellule();
    const TCelluleApercu* Cellule(int32_t ligne, int32_t colonne) const;
    bool Vide() const { return cellules_.empty(); }
    size_t NombreCellules() const { return cellules_.size(); }
    // The line of the last cell (0 when empty).
    int32_t DerniereLigne() const;

private:
    std::map<std::pair<int32_t, int32_t>, TCelluleApercu> cellules_;
    TCelluleApercu tampon_;
};

// The preview table of the running assistant, nullptr before its first preview.
TApercuImport* ApercuImport();
void CreerApercu();
void LibererApercu();

// The value stores: column handlers the catalogue attaches to every import field of their kinds.
void RangerValeurEleve(TVyxFichierImportExport& composant, int32_t colonne, int32_t& typeValeur, int32_t largeur,
                       int32_t donnee, bool& continuer, std::string& texte, bool& garder);
void RangerValeurMatiere(TVyxFichierImportExport& composant, int32_t colonne, int32_t& typeValeur, int32_t largeur,
                         int32_t donnee, bool& continuer, std::string& texte, bool& garder);
void RangerValeurProfesseur(TVyxFichierImportExport& composant, int32_t colonne, int32_t& typeValeur, int32_t largeur,
                            int32_t donnee, bool& continuer, std::string& texte, bool& garder);
void RangerValeurClasse(TVyxFichierImportExport& composant, int32_t colonne, int32_t& typeValeur, int32_t largeur,
                        int32_t donnee, bool& continuer, std::string& texte, bool& garder);
void RangerValeurGroupe(TVyxFichierImportExport& composant, int32_t colonne, int32_t& typeValeur, int32_t largeur,
                        int32_t donnee, bool& continuer, std::string& texte, bool& garder);
void RangerValeurService(TVyxFichierImportExport& composant, int32_t colonne, int32_t& typeValeur, int32_t largeur,
                         int32_t donnee, bool& continuer, std::string& texte, bool& garder);
void RangerValeurPersonnel(TVyxFichierImportExport& composant, int32_t colonne, int32_t& typeValeur, int32_t largeur,
                           int32_t donnee, bool& continuer, std::string& texte, bool& garder);
void RangerValeurInspecteur(TVyxFichierImportExport& composant, int32_t colonne, int32_t& typeValeur, int32_t largeur,
                            int32_t donnee, bool& continuer, std::string& texte, bool& garder);
void RangerValeurMaitreDeStage(TVyxFichierImportExport& composant, int32_t colonne, int32_t& typeValeur, int32_t largeur,
                               int32_t donnee, bool& continuer, std::string& texte, bool& garder);
// The handler of the columns that hold no field: a preview cell, nothing in a real run.
void TraiterColonneNonPlacee(TVyxFichierImportExport& composant, int32_t colonne, int32_t& typeValeur, int32_t largeur,
                             int32_t donnee, bool& continuer, std::string& texte, bool& garder);
// Attaches the stores to the import fields of every kind of the catalogue.
void AttacherRangementsImport(TListeDonneesImportExport& liste);

// End of every line, by every line handler: the line number goes up by one and an open progress
// window shows how much of the source was read.
void TerminerLigneImport(const TVyxFichierImport& composant);

// What a preview cell looks like: its text (the text of "EcnImport<vide>2" for an empty corrected
// cell), grey when outside the catalogue's columns, red italics when corrected inside them.
struct TAspectCelluleApercu {
    std::string Texte;
    bool Grise = false, RougeItalique = false;
};
// Line and column from 1; `champPlace`: a field of the kind stands at that column.
TAspectCelluleApercu AspectCelluleApercu(int32_t ligne, int32_t colonne, bool champPlace);
// The hint of a cell (line and column from 1): the stored diagnostic of a corrected cell inside the
// catalogue's columns, empty otherwise.
std::string BulleCelluleApercu(int32_t colonne, int32_t ligne);

// The grid's drawing routines (col from 0; a data row from 1): the title is the generic label of the
// field at column col + 1 in bold, with the marker drawn unless the kind is the pupils' groups;
// a cell as AspectCelluleApercu says, 5 pixels of margin.
void DessinerTitreColonneApercu(TVyxCustomList* liste, int col, int row, vcl::TRect& rect, TListVyxDrawState etat);
void DessinerCelluleApercu(TVyxCustomList* liste, int col, int row, vcl::TRect& rect, TListVyxDrawState etat);
// The marker the titles carry (the assistant's bitmap); none by default.
void DefinirMarqueurTitresApercu(const QImage& image);

// The hint window of the preview: the text's part before its first CR LF is the title, in bold, the
// rest below it in the normal style, both word-wrapped.
class TErreurHintWindow : public QWidget {
public:
    explicit TErreurHintWindow(QWidget* parent = nullptr);
    // (0, 0, wider right edge + 6, title's bottom + rest's bottom + 4) for the text within that width.
    QRect CalcHintRect(int largeurMaximale, const std::string& hint) const;
    // Shows the hint at the point (global coordinates); an empty hint hides the window.
    void ActiverHint(const QPoint& position, const std::string& hint);
    const std::string& Hint() const { return hint_; }
    static std::pair<std::string, std::string> DecouperHint(const std::string& hint);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::string hint_;
};

} // namespace tvl
