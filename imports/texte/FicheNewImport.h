#pragma once
// The text import assistant: the user chooses the kind of data and the file (or takes the text of the
// clipboard), says how the file is laid out, places the catalogue's fields on the file's columns by
// clicking the titles of a preview, keeps that layout as a saved format and runs the import. The
// preview reads the source and changes nothing in the base.
#include <QPointer>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "imports/texte/ListeDonneesImportExport.h"
#include "imports/texte/VclImportExport.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;
class QGroupBox;
class QMenu;
class QRadioButton;

namespace tvl {

class TVyxStringList;
class TErreurHintWindow;
struct TCelluleApercu;

// Kind idents of the catalogue the assistant offers.
constexpr int32_t kGenreNewImportEleves = 4;
constexpr int32_t kGenreNewImportGroupesEleves = 10;
constexpr int32_t kGenreNewImportMaitresDeStage = 11;
constexpr int32_t kGenreNewImportEntreprises = 12;
constexpr int32_t kGenreNewImportInspecteurs = 14;

// Whether the assistant offers a kind: one of its eleven kinds whose line handlers are registered
// (in catalogue order on the combo); the companies and supervisors only
// when the base uses internships, the inspectors only to a user who may manage them.
bool GenreImportOffert(int32_t genre, bool gestionnairesEnregistres, bool stagesActifs, bool gestionInspecteurs);
// The same with the running program's handlers and settings.
bool GenreOffertNewImport(int32_t genre);
// Where the text comes from.
constexpr uint8_t kSourceNewImportFichier = 0;
constexpr uint8_t kSourceNewImportPressePapiers = 1;
// The colour of the marker drawn in the preview's titles (RGB).
constexpr unsigned kCouleurMarqueurTitresNewImport = 0x0000C8;
// Lines a preview reads while "see all" is not ticked.
constexpr int32_t kLimiteApercuNewImport = 30;

// One count of the end message: the count, then the codes of its singular and plural texts.
struct TripletMessageFinImport {
    int32_t Nombre = 0;
    int32_t CodeSingulier = 0;
    int32_t CodePluriel = 0;
};

class TFicheNewImport : public vcl::TForm {
public:
    explicit TFicheNewImport(QWidget* owner = nullptr);
    ~TFicheNewImport() override;

    QComboBox* CBChoixDonnees;
    vcl::TLabel* LabelSource;
    vcl::TLabel* LabelFichier;
    vcl::TButton* BtnChangerSource;
    vcl::TLabel* LabelChoixDonnees;
    QGroupBox* GroupeFormats;
    vcl::TLabel* LabelTitreNomFormat;
    vcl::TLabel* LabelNomFormat;
    vcl::TButton* BtnLoadFormat;
    vcl::TButton* BtnSaveFormat;
    QGroupBox* GroupeSeparateur;
    QRadioButton* RBTabulation;
    QRadioButton* RBEspace;
    QRadioButton* RBVirgule;
    QRadioButton* RBPointVirgule;
    QRadioButton* RBAutre;
    vcl::TCustomEdit* EditAutre;
    QGroupBox* GroupeOptions;
    vcl::TCheckBox* CBEntete;
    vcl::TLabel* LabelSeparateurGroupe;
    vcl::TCustomEdit* EditSeparateurGroupe;
    vcl::TCheckBox* CBVoirTout;
    vcl::TLabel* LabelTitreApercu;
    TVyxStringList* AffListe;
    vcl::TLabel* LabelLegende;
    vcl::TLabel* LabelChampsManquants;
    QMenu* PopupChoixColonne;
    TErreurHintWindow* BulleApercu;
    vcl::TButton* BtnImporter;
    vcl::TButton* BtnFermer;

    uint8_t SourceImport = kSourceNewImportFichier;
    int32_t NombreColonnesApercu = 0;
    // Column whose field the popup is choosing: 1-based, 0 none, -1 right after a width changed.
    int32_t ColonneEnChoix = 0;
    bool FormatModifie = false;
    // The choice of the file was cancelled, or a file of a wrong kind was chosen.
    bool Abandon = false;
    std::string CheminFormat;
    bool AvecColonneGroupes = false;
    bool AvecColonneClasse = false;
    // The current data line of a run (1-based, the header not counted).
    int32_t NumeroLigne = 1;

    // The catalogue kind of the combo's current item, nullptr when none.
    TDonneeImportExport* ImportChoisi() const;
    TVyxFichierImport* ComposantChoisi() const;
    TVyxFichierImport* Composant(int32_t genre) const;
    // Selects the kind among those offered (the last one offered when it is not).
    void ChoisirGenre(int32_t genre);

    bool QueryFormShow();
    void InitialiserChamps();
    void InitialiserLeMenuPopUp();
    void MettreAJourBoutons();
    void MettreAJourChoixSeparateur();
    void MettreAJourFormatImport();
    void MettreAJourPopupChoixColonne();
    void MettreAJourMessageErreur();
    void SignalerParametresModifies(bool modifie);
    void InitialiserLaListeImport(int32_t lignes, int32_t colonnes);
    void Importer(bool apercu, int32_t limite);
    void DefinirColonnesAImporter(int32_t colonnes);
    void PrevisualiserFichierImport(bool force);
    void DeterminerColonnesGroupesEtClasse();

    void BtnChangerSourceClick();
    void BtnSaveFormatClick();
    void BtnLoadFormatClick();
    void BtnImporterClick();
    void BtnFermerClick();
    // The popup's item of that tag chosen for the column `ColonneEnChoix`.
    void ChoixChampClick(int32_t tag);

    // The preview, as the grid shows it.
    const TCelluleApercu* CelluleApercu(int32_t ligne, int32_t colonne) const;
    int32_t DerniereLigneApercu() const;
    // A cell's text as drawn (a secret field's value is kept masked).
    std::string TexteAfficheCellule(int32_t ligne, int32_t colonne) const;
    std::string TitreColonne(int32_t colonne) const;
    // The title cell of a file column (1-based) in the grid's client coordinates.
    QRect RectangleTitre(int32_t colonne) const;
    QRect RectangleCellule(int32_t ligne, int32_t colonne) const;

private:
    void Construire();
    void ExecuterPasseReelle(TVyxFichierImport& c);
    void TraduireLibelles();
    void ChoisirSeparateur(char separateur);
    void RadioSeparateurClick(QRadioButton* rb, char separateur);
    void AttacherEvenements(TVyxFichierImport& c, int32_t genre);
    void TitreCliquer(int x, int y);

    std::map<int32_t, std::unique_ptr<TVyxFichierImport>> composants_;
    bool montre_ = false;
    bool miseAJour_ = false;
    bool abandonnee_ = false;
    std::pair<int32_t, int32_t> celluleBulle_{0, 0};
    int32_t premiereLigneVue_ = 0, premiereColonneVue_ = 0;
};

// Opens the assistant for that source and kind, modally; false when it was not shown (the file's
// choice cancelled, an empty clipboard).
bool OuvrirImportationDonnees(uint8_t source, int32_t genre);

// The end message's text: the first count's text with its number, then the other counts that are not
// zero, one a line.
std::string ConstruireMessageFinImport(const std::vector<TripletMessageFinImport>& comptes);
// At the end of a real run: the current view refreshed, then the end message shown.
void AfficherMessageFinImport(const std::vector<TripletMessageFinImport>& comptes);
// The translation key of a count's text (codes 1 to 68), nullptr for any other code.
const char* CleMessageFinImport(int32_t code);
// The translation key of the end report's title for a kind of the assistant.
const char* CleTitreBilanImportTexte(int32_t genre);

void InitialiserFicheNewImport();
void FinaliserFicheNewImport();

} // namespace tvl
