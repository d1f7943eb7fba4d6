#pragma once
// The printout of the absenteeism by stream (view 8): the streams table under its four header rows,
// its total, the total half-days and the not-receivable rate; with its option, the ministry's survey
// form: a title naming the kind of establishment, questions with blank boxes answered by hand and a
// four-bracket gauge of the rate. Every figure is the view's text.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TQRVCLImprimante;

// The kinds of a printed row.
enum : int32_t {
    kVideImpStatFiliere = -1,
    kFiliereImpStatFiliere = 0, // also the header rows
    kTotalImpStatFiliere = 1,
    kQuestionImpStatFiliere = 2,
    kSectionImpStatFiliere = 4,
    kJaugeImpStatFiliere = 5,
};

struct LigneImpStatFiliereAbs {
    uint32_t Numero;
    int32_t Entete; // 0 to 3 the streams table's header rows, -1 otherwise
    int32_t Genre;
    double Taux;
    ShortString<200> Texte1, Texte2, Texte3, Texte4;
};

// What the printout reads from the view and its criteria.
struct SourceImpStatFiliere {
    std::vector<std::array<std::string, 4>> Filieres; // name, headcount, 4 to 10, more than 10
    std::array<std::string, 3> Totaux;
    std::string TotalDemiJournees;
    std::string TexteTaux; // the view's not-receivable rate
    double Taux = 0;       // the same in percent, for the gauge
    int GenreFiliere = 0;  // 0 collège, 1 lycée, 2 vocational
    std::string Periode, Comptage;
};

// The view's texts (StatFiliereAbs.cpp); no stream while the view is not shown.
SourceImpStatFiliere SourceEcranStatFiliere();

// The fewest rows a page must hold: the four header rows and the four rows a stream asks for before
// it starts (fewer would leave a page of headers alone, then streams on pages without them).
constexpr uint32_t kLignesParPageMinImpStatFiliere = 8;

// The printed rows for pages of `parPage` rows; none below the minimum.
std::vector<LigneImpStatFiliereAbs> LignesImpStatFiliere(const SourceImpStatFiliere& source, bool enquete, uint32_t parPage);
// The gauge's filled bullet (0 to 3) for a rate in percent: up to 10, over 10 to 30, over 30 to 50,
// over 50.
int PuceJaugeImpStatFiliere(double taux);
// A name too wide for its cell on two lines: the words taken off its front until what remains is at
// most half its width (or no blank remains), then the rest; `largeur` measures a text.
std::pair<std::string, std::string> CouperNomImpStatFiliere(const std::string& nom, const std::function<int(const std::string&)>& largeur);

class TFicheImpStatFiliereAbs : public vcl::TForm {
public:
    explicit TFicheImpStatFiliereAbs(std::function<SourceImpStatFiliere()> source, QWidget* owner = nullptr);
    ~TFicheImpStatFiliereAbs() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOption = nullptr;
    QCheckBox* TotaliteEnquete = nullptr;
    bool ImprimeLeQuestionnaire = false;
    std::string Erreur;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void TotaliteEnqueteClick();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    void DessinerCellule(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    void DessinerTitre(TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c, const vcl::TRect& rect);
    void DessinerEntete(int colonne, const LigneImpStatFiliereAbs& l, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c, const vcl::TRect& rect);
    void DessinerEnquete(const LigneImpStatFiliereAbs& l, TQRVCLBande& b, vcl::TCanvas& c, const vcl::TRect& rect);
    void SauverOption();

    std::function<SourceImpStatFiliere()> lire_;
    SourceImpStatFiliere source_;
    TLignesImpression<LigneImpStatFiliereAbs> lignes_;
};

// The print command's answer (StatFiliereAbs.cpp) while view 8 is the host's current view.
bool LancerImpStatFiliereAbs(bool requeteSeule);

void InitialiserImpStatFiliereAbs();
void FinaliserImpStatFiliereAbs();

} // namespace tvl
