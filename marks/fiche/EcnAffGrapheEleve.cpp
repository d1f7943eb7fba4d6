/*
 * Plots a pupil's marks in one service against the class averages, either inside a host panel or
 * in a modal window. AfficherGrapheEleve has the anchored screen create and place the form, then
 * ActualiserGrapheEleve loads the tests and sizes the chart, which asks the form back for its
 * values, colours and titles through callbacks. The tests must therefore be in the form before the
 * chart is laid out. The one form, its existence flag and the last window position are shared at
 * namespace level.
 */
#include "marks/fiche/EcnAffGrapheEleve.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "controls/EcranAncre.h"
#include "controls/VclGrapheCourbe.h"
#include "foundation/DateHeure.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace tvl {

// Written by done() when the window closes and read at the next opening, which uses them when both
// are nonzero.
int GaucheFenetreGrapheEleve = 0, HautFenetreGrapheEleve = 0;

namespace {

// Both are handed by address to ecranGrapheEleve; other code goes through FicheAffGrapheEleve(),
// which tests the flag before giving the pointer.
TFicheAffGrapheEleve* FicheEcnAffGrapheEleve = nullptr;
bool ExisteEcnAffGrapheEleve = false;

QWidget* Carre(QWidget* parent, const char* nom, const QColor& couleur) {
    auto* w = new QWidget(parent);
    w->setObjectName(nom);
    w->setFixedSize(15, 15);
    // A child widget does not paint its palette's Window colour by itself; without this the square
    // would show its parent's background.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    w->setPalette(p);
    return w;
}

// The graph's panel lays its three bands out itself: the chart base places its parts on its own
// bounds, not through a layout.
class TPanneauGraphe : public QWidget {
public:
    using QWidget::QWidget;
    // Set at the end of the form's constructor, once the three bands exist; until then a resize
    // finds it empty and does nothing more.
    std::function<void()> SurRedimensionnement;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (SurRedimensionnement) SurRedimensionnement();
    }
};

// The graph as a window keeps its panel; embedded, the panel fills the host and goes back into the
// form's own layout.
TEcranAncre<TFicheAffGrapheEleve> ecranGrapheEleve = [] {
    using F = TFicheAffGrapheEleve;
    TEcranAncre<F> e(&FicheEcnAffGrapheEleve, &ExisteEcnAffGrapheEleve);
    // The window mode passes a null host, so the absence of one must be accepted.
    e.HoteFacultatif = true;
    // The number given to Afficher carries the display mode; the other two hooks read EnFenetre to
    // know where the panel is.
    e.SurCreer = [](F& f, QWidget*, int32_t fenetre) { f.EnFenetre = fenetre != 0; };
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        if (f.EnFenetre) return;
        // The panel stays hidden while it changes parent; AfficherGrapheEleve shows it once the
        // tests are loaded.
        f.PanelGrapheEleve->hide();
        if (hote) {
            f.PanelGrapheEleve->setParent(hote);
            f.PanelGrapheEleve->setGeometry(hote->rect());
        }
    };
    e.SurRendre = [](F& f) {
        if (f.EnFenetre) {
            // A window the user has closed is already hidden, and rejecting it again would run
            // done() a second time.
            if (f.isVisible()) f.reject();
        } else {
            f.PanelGrapheEleve->hide();
            // The panel must leave the host, which as its Qt parent would otherwise delete it
            // along with itself. Reparenting took it out of the form's layout, hence the addWidget
            // that follows.
            f.PanelGrapheEleve->setParent(&f);
            f.layout()->addWidget(f.PanelGrapheEleve);
            f.PanelGrapheEleve->show();
        }
        f.DefinirDevoirs({});
    };
    return e;
}();

} // namespace

// A TNote holds its units in the high byte and its hundredths in the low byte, so the scaling is
// done in plain hundredths and packed again at the end.
TNote NoteGrapheSur20(TNote note, TNote bareme) {
    if (!NoteEstNumerique(note) || bareme == kNoteVingt || !NoteEstNumerique(bareme) || bareme == 0) return note;
    const int64_t centiemes = int64_t(NoteUnites(note)) * 100 + NoteCentiemes(note);
    const int64_t centiemesBareme = int64_t(NoteUnites(bareme)) * 100 + NoteCentiemes(bareme);
    if (centiemesBareme == 0) return note;
    // Adding half the divisor rounds to the nearest hundredth in integers; numerator and divisor
    // are doubled to keep that half exact. For 1 out of 3: (100 * 4000 + 300) / 600 = 667, that is
    // 6.67, packed as 6 * 256 + 67.
    const int64_t sur20 = (centiemes * 2000 * 2 + centiemesBareme) / (2 * centiemesBareme);
    // The units are capped at 255, the most the high byte can hold.
    return TNote(std::min<int64_t>(sur20 / 100, 255) * 256 + sur20 % 100);
}

std::string NomEleveAbregeGraphe(const std::string& nom, const std::string& prenom) {
    if (prenom.empty()) return nom;
    return nom + " " + prenom.substr(0, 1) + ".";
}

TFicheAffGrapheEleve::TFicheAffGrapheEleve() {
    setObjectName("FicheAffGrapheEleve");
    resize(640, 420);
    auto* racine = new QVBoxLayout(this);
    racine->setContentsMargins(0, 0, 0, 0);
    // The typed pointer is kept for SurRedimensionnement, which the QWidget pointer in the form
    // does not offer.
    auto* panneau = new TPanneauGraphe(this);
    PanelGrapheEleve = panneau;
    PanelGrapheEleve->setObjectName("PanelGrapheEleve");
    racine->addWidget(PanelGrapheEleve);

    PanelFondTitreGraphe = vcl::Child<QWidget>(PanelGrapheEleve, "PanelFondTitreGraphe");
    auto* t = new QHBoxLayout(PanelFondTitreGraphe);
    t->setContentsMargins(0, 0, 0, 0);
    PanelTitreGraphe = vcl::Child<QLabel>(PanelFondTitreGraphe, "PanelTitreGraphe")
            .Text(vcl::AnsiToQString(TraduireCle("EcnAffAppreciationBulletinProgression")));
    PanelTitreGraphe->setAlignment(Qt::AlignCenter);
    PanelTitreGraphe->setAutoFillBackground(true);
    QPalette blanc = PanelTitreGraphe->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    PanelTitreGraphe->setPalette(blanc);
    t->addWidget(PanelTitreGraphe);

    GrapheCourbe = vcl::Child<TVyxGrapheCourbe>(PanelGrapheEleve, "GrapheCourbe");
    GrapheCourbe->SetMargeGauche(20);
    GrapheCourbe->SetMargeBasse(20);
    GrapheCourbe->SetLargeurColonneDefaut(50);
    GrapheCourbe->SetMinLargeurColonne(20);
    GrapheCourbe->SetHauteurLigne(45);
    GrapheCourbe->SetMinHauteurLigne(5);
    GrapheCourbe->SetNombreLignes(20);
    GrapheCourbe->SetDblLabelColonne(false);
    GrapheCourbe->CouleurFond = 0x808080;
    // Curve 1 is the pupil and curve 0 the class; the colours below and the two legend squares
    // follow the same numbering. The lambdas capture the form, so the chart must not call them
    // once the form is gone.
    GrapheCourbe->SurValeurCourbe = [this](vcl::TObject*, int k, int c) { return ValeurCourbe(k, c); };
    GrapheCourbe->SurValeurCourbeFond = [this](vcl::TObject*, int c) { return ValeurCourbeFond(c); };
    GrapheCourbe->SurCouleurCourbe = [](vcl::TObject*, int k) { return k == 1 ? vcl::clYellow : vcl::clBlack; };
    GrapheCourbe->SurCouleurColonne = [this](vcl::TObject*, int c) { return vcl::TColor(CouleurColonne(c)); };
    // Rows are counted from the top: row 0 is titled 20 and row 15 is titled 5.
    GrapheCourbe->SurTitreLigne = [](vcl::TObject*, int r) { return std::to_string(20 - r); };
    GrapheCourbe->SurTitreColSup = [this](vcl::TObject*, int c, int) { return TitreColonne(c); };
    GrapheCourbe->SurMessageGrapheVide = [](vcl::TObject*) { return TraduireCle("EcnAffAppreciationBulletinPasDeNote"); };

    PanelInfosGraphe = vcl::Child<QWidget>(PanelGrapheEleve, "PanelInfosGraphe");
    auto* l = new QHBoxLayout(PanelInfosGraphe);
    l->setContentsMargins(4, 2, 4, 2);
    PanelClClasse = Carre(PanelInfosGraphe, "PanelClClasse", Qt::black);
    LabelNomClasse = vcl::Child<QLabel>(PanelInfosGraphe, "LabelNomClasse");
    PanelClEleve = Carre(PanelInfosGraphe, "PanelClEleve", Qt::yellow);
    LabelNomEleve = vcl::Child<QLabel>(PanelInfosGraphe, "LabelNomEleve");
    l->addWidget(PanelClClasse);
    l->addWidget(LabelNomClasse);
    l->addSpacing(20);
    l->addWidget(PanelClEleve);
    l->addWidget(LabelNomEleve);
    l->addStretch(1);
    // The title and the legend take 20 pixels each and the chart gets the rest: 380 for a height
    // of 420. Below 40 the chart falls to zero height and the legend stops just under the title.
    panneau->SurRedimensionnement = [this] {
        const int w = PanelGrapheEleve->width(), h = PanelGrapheEleve->height();
        PanelFondTitreGraphe->setGeometry(0, 0, w, 20);
        GrapheCourbe->SetBounds(0, 20, w, std::max(0, h - 40));
        PanelInfosGraphe->setGeometry(0, std::max(20, h - 20), w, 20);
    };
}

// Replaces the data without touching the chart: the caller must then set the number of columns and
// call Disposer.
void TFicheAffGrapheEleve::DefinirDevoirs(std::vector<ResultatDevoirEleve> devoirs) { devoirs_ = std::move(devoirs); }

uint16_t TFicheAffGrapheEleve::ValeurCourbe(int courbe, int colonne) const {
    // A column outside the tests gives an empty mark rather than reading past the vector.
    if (colonne < 0 || size_t(colonne) >= devoirs_.size()) return kNoteSansValeur;
    const ResultatDevoirEleve& d = devoirs_[size_t(colonne)];
    return NoteGrapheSur20(courbe == 1 ? d.Eleve : d.Moyenne, d.Bareme);
}

uint16_t TFicheAffGrapheEleve::ValeurCourbeFond(int colonne) const { return ValeurCourbe(0, colonne); }

uint32_t TFicheAffGrapheEleve::CouleurColonne(int colonne) const {
    // The last test of a period closes its group in red.
    if (colonne < 0 || size_t(colonne) >= devoirs_.size()) return vcl::clBtnFace;
    // For periods 1, 1, 2 the columns come out plain, red, red: the last test has no successor and
    // so closes its group.
    const size_t suivant = size_t(colonne) + 1;
    return suivant < devoirs_.size() && devoirs_[suivant].Periode == devoirs_[size_t(colonne)].Periode ? vcl::clBtnFace
                                                                                                        : vcl::clRed;
}

std::string TFicheAffGrapheEleve::TitreColonne(int colonne) const {
    if (colonne < 0 || size_t(colonne) >= devoirs_.size()) return {};
    int32_t a, m, j;
    DecoderDate(devoirs_[size_t(colonne)].Date, a, m, j);
    // Pads to two digits, so that 7 March with "/" as separator reads 07/03.
    auto deux = [](int32_t n) { return std::string(1, char('0' + n / 10 % 10)) + char('0' + n % 10); };
    return deux(j) + Reglages().SeparateurDate + deux(m);
}

void TFicheAffGrapheEleve::done(int r) {
    // The position is read before the dialog is hidden. x() and y() include the window frame, as
    // move() does, so the window reopens exactly where it stood.
    GaucheFenetreGrapheEleve = x();
    HautFenetreGrapheEleve = y();
    QDialog::done(r);
}

TFicheAffGrapheEleve* FicheAffGrapheEleve() { return ExisteEcnAffGrapheEleve ? FicheEcnAffGrapheEleve : nullptr; }
bool GrapheEleveExiste() { return ExisteEcnAffGrapheEleve; }

void AfficherGrapheEleve(QWidget* hote, uint32_t eleve, uint32_t service, bool fenetre) {
    if (!ecranGrapheEleve.Afficher(fenetre ? nullptr : hote, fenetre ? 1 : 0)) return;
    TFicheAffGrapheEleve* f = FicheEcnAffGrapheEleve;
    // The data is loaded first because exec() below does not return until the window is closed.
    ActualiserGrapheEleve(eleve, service);
    if (fenetre) {
        if (GaucheFenetreGrapheEleve != 0 && HautFenetreGrapheEleve != 0) {
            f->move(GaucheFenetreGrapheEleve, HautFenetreGrapheEleve);
        } else if (QScreen* ecran = QGuiApplication::primaryScreen()) {
            const QRect r = ecran->availableGeometry();
            f->move(r.center() - QPoint(f->width() / 2, f->height() / 2));
        }
        f->exec();
        MasquerGrapheEleve();
        return;
    }
    f->PanelGrapheEleve->show();
}

void ActualiserGrapheEleve(uint32_t eleve, uint32_t service, const std::vector<ResultatDevoirEleve>* calcules) {
    TFicheAffGrapheEleve* f = FicheAffGrapheEleve();
    if (!f) return;
    // The reads below move the current record of these tables; the guards keep the callers'
    // positions for the length of the call.
    TPositionSauvee pe(UniteEleves().Table()), ps(UniteServices().Table()), pc(UniteClasses().Table());
    std::vector<ResultatDevoirEleve> devoirs;
    std::string nom, prenom, classe, matiere;
    // When either record is missing the graph is still refreshed, with no columns and blank names,
    // so the previous pupil's curve does not remain.
    if (StockageAllerAuRecord(UniteEleves().Table(), eleve) && StockageAllerAuRecord(UniteServices().Table(), service)) {
        const uint32_t numeroClasse = ServiceCourant().Classe;
        matiere = LibelleMatiereService();
        nom = EleveCourant().Nom.Texte();
        prenom = EleveCourant().Prenom.Texte();
        if (const auto c = LireEnregistrement<Classe>(numeroClasse)) classe = c->Nom.Texte();
        // A caller that has just built the results passes them in to spare a second build. The
        // tests are copied below, so the form does not depend on that table afterwards.
        if (!calcules) {
            ConstruireResultatsDevoirsEleve(numeroClasse, service);
            calcules = &ResultatsDevoirsEleve();
        }
        // Tests without a date are left out, as columns are titled by their date.
        for (const ResultatDevoirEleve& r : *calcules)
            if (r.Date > 0) devoirs.push_back(r);
    }
    f->setWindowTitle(vcl::AnsiToQString(TraduireCle("EcnAffGrapheEleveNotesPourService") + " " + matiere));
    // The form takes the tests before the chart is told its column count, since the callbacks
    // index this vector.
    f->DefinirDevoirs(std::move(devoirs));
    TVyxGrapheCourbe& g = *f->GrapheCourbe;
    g.SetMaxColonnesVisibles(50);
    g.SetAvecCourbeFond(true);
    g.SetNombreLignes(20);
    g.SetLignesVisibles(20);
    g.SetNombreCourbes(2);
    g.SetNombreColonnes(int(f->Devoirs().size()));
    g.Disposer();
    f->LabelNomEleve->setText(vcl::AnsiToQString(NomEleveAbregeGraphe(nom, prenom)));
    f->LabelNomClasse->setText(vcl::AnsiToQString(classe));
}

void MasquerGrapheEleve() { ecranGrapheEleve.Retirer(); }

} // namespace tvl
