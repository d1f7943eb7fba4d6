#include "schoollife/discipline/FicheSaisieDiscipline.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/TexteRicheCorrige.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/discipline/ControlesSaisieDiscipline.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {

TPanneauDateSaisieDiscipline::TPanneauDateSaisieDiscipline(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setCursor(Qt::PointingHandCursor);
}
void TPanneauDateSaisieDiscipline::mousePressEvent(QMouseEvent* e) {
    // a date chosen while a cell of the list is being typed keeps that cell's value
    if (e->button() == Qt::LeftButton && TermineLaSaisie) TerminerSaisieEnCours(false);
    QLabel::mousePressEvent(e);
}
void TPanneauDateSaisieDiscipline::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && isEnabled() && SurDoubleClic) SurDoubleClic();
}

QString TexteSaisieDiscipline(const char* cle) { return vcl::AnsiToQString(TraduireCle(cle)); }

QString DateSaisieDiscipline(const char* prefixe, double date) {
    return vcl::AnsiToQString(std::string(prefixe) + DateEnTexteCourt(TDateTime(date)));
}

TTexteRicheCorrige* TexteRicheSaisieDiscipline(QWidget* parent, const char* nom, int x, int y, int l, int h) {
    auto* t = new TTexteRicheCorrige(parent);
    t->setObjectName(nom);
    t->setGeometry(x, y, l, h);
    t->DefinirLongueurMax(kLongueurTexteSaisieDiscipline);
    return t;
}

std::vector<uint32_t> MotifsSaisieDiscipline() {
    return NumerosDuParcours(UniteObjetsDossier(),
                             [](RappelObjetDossier rappel, void* donnees) { return ObjetsDossierParcourirCategorie(rappel, 0, donnees); });
}

bool SaisirDateSurPlaceDiscipline(QLabel* champ, double basse, double haute, double& date) {
    const QRect g = champ->geometry();
    const vcl::TRect r{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    TypeToucheDeValidation touche{};
    if (!SaisirDateDansRectangle(champ->parentWidget(), r, true, basse, haute, true, TesterToucheEntree, touche, date) || date == 0)
        return false;
    date = AdministrationEcrans.DonnerJourOuvreProche(true, date);
    return date != 0;
}

TFicheSaisieDiscipline::TFicheSaisieDiscipline(const DescripteurFicheSaisieDiscipline& d, QWidget* owner) : TForm(owner), d_(d) {
    setObjectName(d.NomFiche);
    SetCaption(TraduireCle(d.CleTitreFiche));
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    LongSetInitialiser(Evenements);
    const int l = kLargeurFicheSaisieDiscipline;
    resize(l, d.Hauteur);

    PanelFondSaisie = new QWidget(this);
    PanelFondSaisie->setObjectName("PanelFondSaisie");
    PanelFondSaisie->setAutoFillBackground(true);
    PanelFondSaisie->setGeometry(0, 0, l, d.HauteurPanneau);

    PanelTitre = new QWidget(PanelFondSaisie);
    PanelTitre->setObjectName(d.NomPanelTitre);
    PanelTitre->setGeometry(0, 0, l, 24);
    LabelTitre = EtiquetteSaisieDiscipline(PanelTitre, "LabelTitre", 5, 3, l - 40);
    QFont gras = LabelTitre->font();
    gras.setBold(true);
    LabelTitre->setFont(gras);
    PanelFixerFiche = new QWidget(PanelTitre);
    PanelFixerFiche->setObjectName("PanelFixerFiche");
    PanelFixerFiche->setGeometry(l - 30, 0, 26, 24);
    BtnFixerFiche = BoutonSaisieDiscipline(PanelFixerFiche, "BtnFixerFiche", "^", 2, 1);
    GlypheFixer = "BSC1_16";
}

void TFicheSaisieDiscipline::PoserFin() {
    const int l = kLargeurFicheSaisieDiscipline;
    PanelPublipostage = new QWidget(PanelFondSaisie);
    PanelPublipostage->setObjectName("PanelPublipostage");
    PanelPublipostage->hide();

    PanelBoutonFermer = new QWidget(PanelFondSaisie);
    PanelBoutonFermer->setObjectName("PanelBoutonFermer");
    PanelBoutonFermer->setGeometry(0, 0, l, 34);
    BtnFermer = new QPushButton(PanelBoutonFermer);
    BtnFermer->setObjectName("BtnFermer");
    BtnFermer->setText(TexteSaisieDiscipline(d_.CleFermer));
    BtnFermer->setGeometry(l - 100, 4, 90, 26);
}

TFicheSaisieDiscipline::~TFicheSaisieDiscipline() { LongSetLiberer(Evenements); }

void TFicheSaisieDiscipline::MontrerSectionEnvois(GenreSaisieDiscipline genre) {
    const SectionEnvoisSaisieDiscipline& s = SectionEnvoisSaisieDisciplineInscrite();
    if (!s.Installer || !s.Actualiser) {
        PanelPublipostage->hide();
        return;
    }
    if (!sectionEnvoisInstallee_) {
        s.Installer(genre, *this, PanelPublipostage);
        sectionEnvoisInstallee_ = true;
    }
    s.Actualiser(genre, *this);
    PanelPublipostage->show();
}

void TFicheSaisieDiscipline::PoserPanneau(int mode, QWidget* hote) {
    Mode = mode;
    const bool visible = !PanelFondSaisie->isHidden();
    if (Mode == 2) {
        GlypheFixer = "BSCV_16";
        PanelFondSaisie->setParent(this);
        PanelFondSaisie->move(0, 0);
        PanelFondSaisie->setVisible(visible);
        resize(PanelFondSaisie->width(), PanelFondSaisie->height() + 5);
        show();
    } else {
        GlypheFixer = "BSC1_16";
        PanelFondSaisie->setParent(hote ? hote : this);
        PanelFondSaisie->move(5, PanelFondSaisie->y());
        PanelFondSaisie->setVisible(visible);
        hide();
    }
}

void TFicheSaisieDiscipline::Preparer(int mode, bool fixer, bool fermer, QWidget* hote) {
    Mode = mode;
    PanelFondSaisie->hide();
    PanelFixerFiche->setVisible(fixer);
    LongSetVider(Evenements);
    PoserPanneau(mode, hote);
    Disposition = true;
    RemplirListes();
    Disposition = false;
    PanelBoutonFermer->setVisible(fermer);
}

} // namespace tvl
