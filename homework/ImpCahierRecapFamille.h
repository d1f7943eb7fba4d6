#pragma once
// What the three printouts of the notebook's recaps share: their form (the print-settings panel, the
// report, the one-per-page, files and links options kept under the printout's name), their row
// table, the rules that fill pages (a heading kept with what follows it, the page header with its
// continuation mark, blank rows to a page's end), their columns as weights over the printable
// width, the drawing of their cells (a member's own rows from the cells it describes), a work
// printed with its files and links beside its text, and the member open that the module's end closes.
#include <QCheckBox>
#include <QGroupBox>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "homework/RecapitulatifCahierDeTexte.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// Row kinds every member has: 0 blank, 1 title, 2 period; the others are each member's.
enum : uint8_t { kImpRecapCdTBlanc = 0, kImpRecapCdTTitre = 1, kImpRecapCdTPeriode = 2 };
// Icon kinds.
enum : uint8_t { kImpRecapCdTSansIcone = 0, kImpRecapCdTIconeFichier = 1, kImpRecapCdTIconeLien = 2 };

struct LigneImpRecapCdT {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<255> Texte1, Texte2, Texte3, Texte4, Texte5;
    uint8_t Icone;
    bool Premier;
};

class TLignesImpRecapCdT : public TLignesImpression<LigneImpRecapCdT> {};

// The row's field a cell draws: one of its five texts, or its file or link icon (on the first row of
// the documents only).
enum class ChampImpRecapCdT : uint8_t { Texte1, Texte2, Texte3, Texte4, Texte5, Icone };
// When a cell is drawn: always, or only on a row that carries no document icon (the notebook recap's
// work rows show their text or their documents in one column).
enum class QuandImpRecapCdT : uint8_t { Toujours, LigneSansIcone };

// What a column of a row of a member's own kind shows; the first cell that fits a row and a column
// is drawn, the others of that column not.
struct CelluleImpRecapCdTDecrite {
    uint8_t Genre;
    int Colonne;
    ChampImpRecapCdT Champ;
    int Derniere = 0;           // drawn to that column (0: the cell alone)
    bool DeuxLignes = false;    // over the next row too
    vcl::TFontStyles Style = 0;
    int Plus = 0;               // points more than the report's font
    QuandImpRecapCdT Quand = QuandImpRecapCdT::Toujours;
};

// What each member says of itself.
struct FamilleImpRecapCdT {
    const char* Nom;             // the object's name
    const char* Options;         // the options' name in the print-options registry
    const char* CleUneParPage;   // the first option's key
    const char* CleTitreFenetre; // translation keys
    const char* CleTitreDocument;
    std::vector<double> Poids;   // the columns' weights
    std::vector<CelluleImpRecapCdTDecrite> Cellules; // the cells of its own row kinds, left aligned
};

// What a recap's screen gives its printout: what the screens around it show, so that the printout
// reads no window; the printout builds its own rows and leaves the screen's alone.
struct DemandeImpRecapCdT {
    std::string Periode;             // the period chooser's label, under each page's title
    std::vector<uint32_t> Selection; // the docked resource list's selected classes (or groups)
    uint32_t Listees = 0;            // and the rows it lists
    uint32_t Professeur = 0;         // the teacher whose work is given, 0 none
    bool Groupes = false;            // the groups list docked rather than the classes'
    uint32_t Numero = 0;             // the notebook recap's class (or group), 0 none
    std::vector<uint32_t> Matieres;  // and its chosen subjects, sorted
    // The recap period the three recaps share, the notebook recap's options and the widths its
    // list counts lines at; a request that does not set them takes the recap screens' own.
    PeriodeRecapCahierDeTexte PeriodeRecap = PeriodeRecapCDT;
    OptionsRecapCahierDeTexte OptionsRecap = OptionsRecapCDT;
    MesuresRecapCahierDeTexte MesuresRecap = MesuresRecapCDT;
};

class TFicheImpCdTRecapFamille : public vcl::TForm {
public:
    TFicheImpCdTRecapFamille(QWidget* owner, FamilleImpRecapCdT famille, DemandeImpRecapCdT demande);
    ~TFicheImpCdTRecapFamille() override;

    std::string Erreur;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOptions = nullptr;
    QCheckBox* CheckBoxUneParPage = nullptr;
    QCheckBox* CheckBoxAvecPiecesJointes = nullptr;
    QCheckBox* CheckBoxAvecSitesInternet = nullptr;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    // The rows into the row table (created by the caller), R rows a page, for what the radios choose.
    virtual void Remplir(uint32_t parPage) = 0;
    TLignesImpRecapCdT& Lignes() { return lignes_; }
    // The columns' widths over the printable width, from their weights.
    std::vector<double> Largeurs() const;

protected:
    // The radios set up before the panel is built, and their captions and numbers after.
    virtual void PreparerRessources(TQRVCLImprimante& p) = 0;
    virtual void DefinirRessources(TQRVCLImprimante& p) = 0;
    // The one-per-page box's caption key.
    virtual const char* CleCaseUneParPage() const = 0;

    // Filling rules, in rows added so far.
    void Commencer(uint32_t parPage, std::string titre);
    // A row of that kind; its texts from the first.
    void Ajouter(uint8_t genre, std::initializer_list<std::string> textes = {}, uint8_t icone = kImpRecapCdTSansIcone, bool premier = false);
    void AjouterChamps(uint8_t genre, const std::array<std::string, 5>& textes, uint8_t icone, bool premier);
    void CompleterLigne();
    void CompleterPage();
    void GarderAvecLaSuite();
    void PageNeuveSiBesoin();
    void EnTete(bool suite);
    // The title of the page headers from now on.
    std::string Titre;
    const DemandeImpRecapCdT Demande;

    // A work: its text at `largeurTexte` (or `largeurSeul` when it has no file or link to print), its
    // files' then links' labels at `largeurDocuments`, on as many rows of kind `genre` as the longer
    // takes; the given-date label on its first row. Texts go in the row's fields from `champ` (given
    // date, text, then the documents, from 0). An empty text has no line, as in an edit box: a work
    // with neither text nor document to print gives no row. The rows added.
    struct TravailImpRecapCdT {
        std::string Texte, Fichiers, Sites, Donne;
    };
    size_t AjouterTravail(uint8_t genre, const TravailImpRecapCdT& w, size_t champ, double largeurTexte, double largeurSeul, double largeurDocuments);
    bool AvecPieces() const { return CheckBoxAvecPiecesJointes->isChecked(); }
    bool AvecSites() const { return CheckBoxAvecSitesInternet->isChecked(); }
    bool UneParPage() const { return CheckBoxUneParPage->isChecked(); }

private:
    struct CelluleImpRecapCdT {
        TQRVCLBande& Bande;
        int Colonne;
        int32_t Ligne;
        const TEtatLigne& Etat;
        vcl::TCanvas& Canvas;
        vcl::TRect& Rect;
    };
    void DessinerCellule(TQRVCLBande& b, int colonne, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    // The member's cell of that column on a row of its own kind, as its family describes it.
    void DessinerDonnees(const CelluleImpRecapCdT& c, const LigneImpRecapCdT& l);
    // The text from the cell's column to column `derniere` (0: the cell alone), over the next row too
    // when asked; `plus` points more than the report's font; an empty text draws nothing.
    void Ecrire(const CelluleImpRecapCdT& c, const std::string& t, int derniere, bool deuxLignes, uint16_t format, vcl::TFontStyles style,
                int plus);
    // The file or link icon at the right end of the cell.
    void Icone(const CelluleImpRecapCdT& c, uint8_t icone);

    FamilleImpRecapCdT famille_;
    TLignesImpRecapCdT lignes_;
    uint32_t parPage_ = 0;
};

// At a member's module end: its form of that name made last, when one is still there, closed.
void FermerImpRecapCdT(const char* nom);

// "Donné le d/m :", empty for no date.
std::string LibelleDonneLeImpRecapCdT(double date);
// The labels of the documents of that nature (file or link) joined by ", ", each trimmed.
std::string LibellesDocumentsImpRecapCdT(const std::vector<uint32_t>& documents, uint8_t nature);
std::string RognerImpRecapCdT(const std::string& s);
// The text with its "%s" marks replaced in turn.
std::string RemplacerMarquesImpRecapCdT(std::string texte, const std::vector<std::string>& valeurs);

} // namespace tvl
