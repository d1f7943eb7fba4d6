#pragma once
// The printout of the yearly averages by orientation (Ctrl+P while view 3 of the guidance chooser
// is shown): one row per pupil with his name, class (for a whole level), orientation, general
// average and his average in each reference subject, the subject columns under oblique headers in
// the subjects' colours. The subject columns are cut into pages of at most "NbMaxColonnes": every
// group of pupils that fills a page is printed once per page of subjects, each page opening on a
// six-row header. It lays out the screen's texts (tables/orientation/MoyennesOrientation.h) and
// computes none.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace tvl {

class TQRVCLImprimante;

constexpr uint32_t kColonnesMaxImpMoyOrient = 30;
// The header rows that open every page: title, three blank rows, subject headers, column titles.
constexpr uint32_t kLignesEnteteImpMoyOrient = 6;

enum : uint8_t {
    kVideImpMoyOrient = 0,
    kTitreImpMoyOrient = 1,
    kMatieresImpMoyOrient = 2,
    kTitresColonnesImpMoyOrient = 3,
    kEleveImpMoyOrient = 4,
};

struct LigneImpMoyenneOrientation {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<50> Eleve; // the title on a title row
    ShortString<50> Voeu;
    ShortString<50> Classe;
    ShortString<50> MoyenneGenerale;
    uint8_t NombreMoyennes;
    std::array<ShortString<10>, kColonnesMaxImpMoyOrient> Moyennes;
    uint8_t NombreMatieres;
    std::array<uint32_t, kColonnesMaxImpMoyOrient> Matieres; // reference subjects of the page
    uint32_t CouleurFond;
};

// What the printout reads of the screen: its choosers' texts, its subject columns and its rows in
// the shown order, as texts.
struct EleveImpMoyenneOrientation {
    std::string Nom, Voeu, Classe, MoyenneGenerale;
    std::vector<std::string> Moyennes;
};
struct SourceImpMoyenneOrientation {
    bool ModeNiveau = true;
    std::string TexteNiveau, TexteClasse;
    std::vector<uint32_t> Matieres;
    std::vector<EleveImpMoyenneOrientation> Eleves;
};
// The open screen's rows; none while it is closed.
SourceImpMoyenneOrientation SourceEcranMoyenneOrientation();

struct OptionsImpMoyenneOrientation {
    bool AlternerCouleurFond = true;
    bool ElargirColonnes = false;
    int32_t NbMaxColonnes = 20;
};

// The column plan in millimetres, from the printable width (mm), the row height and the width of a
// digit (tenths of a millimetre). False when not one subject column fits beside the fixed columns.
struct PlanImpMoyenneOrientation {
    double Nom = 0, Voeu = 0, Classe = 0, Moyenne = 0, Debord = 0, Libre = 0, Matiere = 0;
    uint32_t ColonnesParPage = 0;
};
bool CalculerColonnesMoyenneOrientation(double largeur, double hauteurLigne, double chiffre, bool modeNiveau,
                                        size_t matieres, const OptionsImpMoyenneOrientation& options,
                                        PlanImpMoyenneOrientation& plan);

// The printed rows for pages of `parPage` rows, `colonnes` subject columns a page; the alternate
// colour on odd row numbers when asked.
std::vector<LigneImpMoyenneOrientation> LignesImpMoyenneOrientation(const SourceImpMoyenneOrientation& source,
                                                                    uint32_t colonnes, uint32_t parPage,
                                                                    bool alterner, uint32_t couleurAlternee);

class TFicheImpMoyenneOrientation : public vcl::TForm {
public:
    explicit TFicheImpMoyenneOrientation(std::function<SourceImpMoyenneOrientation()> source, QWidget* owner = nullptr);
    ~TFicheImpMoyenneOrientation() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOptionDeListe = nullptr;
    QLabel* LabelComboBoxGestionColonnes = nullptr;
    QComboBox* ComboBoxNbMaxColParPage = nullptr;
    QCheckBox* CheckBoxAlternerCouleurFondLigne = nullptr;
    QCheckBox* CheckBoxElargirColonnes = nullptr;
    std::string Erreur;
    OptionsImpMoyenneOrientation Options;
    bool ModeNiveauMoyenneOrientation = true;
    PlanImpMoyenneOrientation Plan;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    TLignesImpression<LigneImpMoyenneOrientation>& Lignes() { return lignes_; }

private:
    void ChargerOptionsMoyenneOrientation();
    void SauverOptionsMoyenneOrientation();
    void SynchroniserControlesMoyenneOrientation();
    bool PlanDuRapport();
    void DessinerCellule(int colonne, int32_t indice, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat,
                         vcl::TCanvas& c, vcl::TRect& rect);

    std::function<SourceImpMoyenneOrientation()> lire_;
    SourceImpMoyenneOrientation source_;
    TLignesImpression<LigneImpMoyenneOrientation> lignes_;
    bool noirEtBlanc_ = false;
};

// The print command's answer while the averages by orientation are shown.
bool LancerImpMoyenneOrientation(bool requeteSeule);

void InitialiserImpMoyenneOrientation();
void FinaliserImpMoyenneOrientation();

} // namespace tvl
