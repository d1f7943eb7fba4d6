#include "guidance/AffichageSaisieOrientation.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElevesPanel.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/SaisieMemo.h"
#include "foundation/DateHeure.h"
#include "guidance/ChoixVueOrientation.h"
#include "objectdb/Traduction.h"
#include "people/LignesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "tables/UniteTable.h"
#include "tables/orientation/DossierOrientationEleve.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlZone.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

TFicheAffichageSaisieOrientation* FicheAffichageSaisieOrientation = nullptr;

namespace {

using R = RoleColonneOrientation;
constexpr vcl::TColor kGris = 0xE2E2E2;
constexpr uint32_t kFormatCellule = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr int kHauteurLigne = 19;

struct ColonneOrientation {
    const char* Nom;
    int Largeur;
    R Role;
};
struct DeclarationListe {
    const char* Nom;
    uint8_t Genre;
    int Lignes;
    std::vector<ColonneOrientation> Colonnes;
};

const std::array<DeclarationListe, kNombreListesOrientation>& Declarations() {
    static const std::array<DeclarationListe, kNombreListesOrientation> d = {{
        {"ListeDemandeFamilleT2",
         1,
         4,
         {{"DF1Libelle", 90, R::Orientation},
          {"DF1Nature", 90, R::Nature},
          {"DF1Specialite", 160, R::Specialite},
          {"DF1Option", 160, R::Option},
          {"DF1Commentaire", 320, R::Commentaire}}},
        {"ListeReponseT2", 1, 4, {{"DF1AvisDuConseil", 35, R::Reponse}}},
        {"ListeDemandeFamilleT3",
         2,
         4,
         {{"DF2Libelle", 90, R::Orientation},
          {"DF2Nature", 90, R::Nature},
          {"DF2Specialite", 160, R::Specialite},
          {"DF2Option", 160, R::Option},
          {"DF2Commentaire", 320, R::Commentaire}}},
        {"ListeReponseT3", 2, 4, {{"DF2AvisDuConseil", 35, R::Reponse}}},
        {"ListeAvisConseil",
         3,
         1,
         {{"0", 90, R::Orientation},
          {"1", 90, R::Nature},
          {"2", 160, R::Specialite},
          {"3", 100, R::Option},
          {"3_1", 100, R::Commentaire}}},
        {"ListeDecisionConseil",
         4,
         1,
         {{"DC0", 90, R::Orientation},
          {"DC1", 90, R::Nature},
          {"DC2", 160, R::Specialite},
          {"DC3", 100, R::Option},
          {"DC5", 160, R::Etablissement},
          {"DC6", 100, R::Zone}}},
        {"ListeDecisionDefinitive",
         5,
         1,
         {{"DD0", 90, R::Orientation},
          {"DD1", 90, R::Nature},
          {"DD2", 160, R::Specialite},
          {"DD3", 100, R::Option},
          {"DD5", 160, R::Etablissement},
          {"DD6", 100, R::Zone}}},
        {"ListeOrientationEffective",
         6,
         1,
         {{"OE0", 90, R::Orientation},
          {"OE1", 90, R::Nature},
          {"OE2", 160, R::Specialite},
          {"OE3", 100, R::Option},
          {"OE5", 160, R::Etablissement},
          {"OE6", 100, R::Zone}}},
    }};
    return d;
}

bool EstListeFamille(int liste) {
    return liste == kListeDemandeFamilleT2 || liste == kListeDemandeFamilleT3;
}
bool EstListeReponse(int liste) {
    return liste == kListeReponseT2 || liste == kListeReponseT3;
}
// The family list beside an answer list, and the other way round.
int ListeJumelle(int liste) {
    switch (liste) {
    case kListeDemandeFamilleT2:
        return kListeReponseT2;
    case kListeReponseT2:
        return kListeDemandeFamilleT2;
    case kListeDemandeFamilleT3:
        return kListeReponseT3;
    case kListeReponseT3:
        return kListeDemandeFamilleT3;
    default:
        return -1;
    }
}

std::string Texte(const char* cle) {
    return TraduireCle(cle);
}
QString QTexte(const char* cle) {
    return QString::fromStdString(TraduireCle(cle));
}

std::string CodeOrientation(uint32_t o) {
    std::string t;
    OrientationCodeDe(o, t);
    return t;
}

bool Ouinon(const std::string& question) {
    return AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) == vcl::mrYes;
}

std::string QuestionSuppression(uint8_t genre) {
    std::string libelle;
    LibelleGenreEtape(genre, libelle);
    return Texte("EcnAffOrientationVoulezVousSupprimer") + " " + libelle + " ?";
}

bool saisieAffichee = false;
bool dansFicheEleve = false;

} // namespace

TFicheAffichageSaisieOrientation::TFicheAffichageSaisieOrientation(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageSaisieOrientation");
    PanelAffichageOrientation = new TVyxPanel(this);
    PanelAffichageOrientation->setObjectName("PanelAffichageOrientation");
    PanelTitreOrientation = new QLabel(PanelAffichageOrientation);
    PanelTitreOrientation->setObjectName("PanelTitreOrientation");
    PanelFenetreOrientation = new QWidget(PanelAffichageOrientation);
    PanelFenetreOrientation->setObjectName("PanelFenetreOrientation");

    PanelsInfosEleve = new QWidget(PanelFenetreOrientation);
    PanelsInfosEleve->setObjectName("PanelsInfosEleve");
    const auto label = [&](const char* nom) {
        auto* l = new QLabel(PanelsInfosEleve);
        l->setObjectName(nom);
        l->setWordWrap(true);
        return l;
    };
    LabelClasseAP = label("LabelClasseAP");
    LabelOptionsAP = label("LabelOptionsAP");
    LabelClasse = label("LabelClasse");
    LabelOptions = label("LabelOptions");
    LabelAbsence = label("LabelAbsence");

    const auto groupe = [&](const char* nom) {
        auto* g = new QGroupBox(PanelFenetreOrientation);
        g->setObjectName(nom);
        return g;
    };
    GroupBoxT2 = groupe("GroupBoxT2");
    GroupBoxT3 = groupe("GroupBoxT3");
    GroupBoxAppel = groupe("GroupBoxAppel");
    PanelOrientationEffective = new QWidget(PanelFenetreOrientation);
    PanelOrientationEffective->setObjectName("PanelOrientationEffective");
    PanelReport = new QWidget(PanelFenetreOrientation);
    PanelReport->setObjectName("PanelReport");
    BtnReport = new QPushButton(PanelReport);
    BtnReport->setObjectName("BtnReport");
    QObject::connect(BtnReport, &QPushButton::clicked, this, [this] { Reporter(); });
    CBAppel = new QCheckBox(GroupBoxAppel);
    CBAppel->setObjectName("CBAppel");
    CBAppel->setText(QTexte("EcnAffOrientationAppel"));
    CBAppel->setTristate(false);
    QObject::connect(CBAppel, &QCheckBox::clicked, this, [this] { CocherAppel(); });

    for (int i = 0; i < kNombreListesOrientation; ++i) {
        QWidget* parent = i <= kListeReponseT2 || i == kListeAvisConseil       ? GroupBoxT2
                          : i <= kListeReponseT3 || i == kListeDecisionConseil ? GroupBoxT3
                          : i == kListeDecisionDefinitive                      ? GroupBoxAppel
                                                                               : PanelOrientationEffective;
        auto* l = new TVyxSortedStringList(parent);
        l->setObjectName(Declarations()[size_t(i)].Nom);
        l->Liste->SetDefaultRowHeight(kHauteurLigne);
        l->Liste->SetFixedCols(0);
        l->Liste->SetFixedRows(0);
        l->Liste->SetScrollBars(TScrollStyle::ssNone);
        l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
        l->SurSelection = [this, i](vcl::TObject*) {
            if (Remplissage)
                return;
            Remplissage = true;
            const int jumelle = ListeJumelle(i);
            const int rangee = Listes[size_t(i)]->NombreLignesSelectionnees() > 0
                                   ? Listes[size_t(i)]->LigneSelectionnee(1)
                                   : 0;
            for (int j = 0; j < kNombreListesOrientation; ++j) {
                if (j == i)
                    continue;
                Listes[size_t(j)]->ViderSelection();
                if (j == jumelle && rangee > 0)
                    Listes[size_t(j)]->SelectionnerLigne(rangee);
            }
            Remplissage = false;
            Invalider();
        };
        if (!EstListeReponse(i)) {
            l->SurRequeteSuppression = [this, i](vcl::TObject*, TListCoord) {
                const int rangee = Listes[size_t(i)]->NombreLignesSelectionnees() > 0
                                       ? Listes[size_t(i)]->LigneSelectionnee(1)
                                       : 1;
                return !Images.empty() && Images.front().Entree(GenreListe(i), uint32_t(rangee)) != nullptr;
            };
            l->SurSuppression = [this, i](vcl::TObject*) {
                const int rangee = Listes[size_t(i)]->NombreLignesSelectionnees() > 0
                                       ? Listes[size_t(i)]->LigneSelectionnee(1)
                                       : 1;
                SupprimerRangee(i, rangee - 1);
            };
        }
        l->SurAccederInfoFantome = [this, i](vcl::TObject*, int, int) {
            const int rangee = Listes[size_t(i)]->NombreLignesSelectionnees() > 0
                                   ? Listes[size_t(i)]->LigneSelectionnee(1)
                                   : 1;
            const EntreeOrientationLue* e =
                Images.empty() ? nullptr : Images.front().Entree(GenreListe(i), uint32_t(rangee));
            return e ? CodeOrientation(e->Entree.Orientation) : std::string();
        };
        Listes[size_t(i)] = l;
    }
}

TFicheAffichageSaisieOrientation::~TFicheAffichageSaisieOrientation() {
    if (FicheAffichageSaisieOrientation == this)
        FicheAffichageSaisieOrientation = nullptr;
}

uint8_t TFicheAffichageSaisieOrientation::GenreListe(int liste) {
    return Declarations()[size_t(liste)].Genre;
}
int TFicheAffichageSaisieOrientation::LignesListe(int liste) {
    return Declarations()[size_t(liste)].Lignes;
}

bool TFicheAffichageSaisieOrientation::SaisieInterdite() const {
    if (Eleves.empty())
        return true;
    return !DroitSurEleveOrientation(Eleves.front(),
                                     [] { return AdministrationEcrans.AutoriseSaisieOrientation(); });
}

void TFicheAffichageSaisieOrientation::Recharger() {
    Images = LireImagesOrientation(Eleves);
    ChargerOrientationEleve(Eleves.empty() ? 0 : Eleves.front(), NumeroClasse);
    const std::optional<tvl::Classe> c = LireEnregistrement<tvl::Classe>(NumeroClasse);
    Niveau = c ? c->Niveau : 0;
}

void TFicheAffichageSaisieOrientation::Invalider() {
    for (TVyxSortedStringList* l : Listes)
        l->Invalidate();
}

std::string TFicheAffichageSaisieOrientation::TexteCellule(int liste, R role, int rangee, bool& grise) const {
    grise = false;
    const uint8_t genre = GenreListe(liste);
    const uint32_t voeu = uint32_t(rangee + 1);
    const std::string xxxx = Texte("EcnAffOrientationxxxx");
    if (Images.empty())
        return std::string();
    const ImageOrientationEleve& premier = Images.front();
    const EntreeOrientationLue* e = premier.Entree(genre, voeu);
    const bool famille = EstListeFamille(liste) || EstListeReponse(liste);
    if (famille && role != R::Nature) {
        // beyond the next free wish, or a wish before it some pupil lacks
        const bool horsDeRang = (!e && premier.Compter(genre) < uint32_t(rangee)) ||
                                (Images.size() > 1 && rangee > 0 && VoeuManquant(Images, genre, voeu - 1));
        if (horsDeRang) {
            grise = true;
            return std::string();
        }
        if (role != R::Reponse && e && (e->Entree.Avis & 0x7F) != kAvisAucun)
            grise = true;
    }
    switch (role) {
    case R::Orientation:
        return MemeOrientationPourTous(Images, genre, voeu)
                   ? (e ? CodeOrientation(e->Entree.Orientation) : std::string())
                   : xxxx;
    case R::Nature: {
        grise = true;
        if (Images.size() == 1 && !e)
            return std::string();
        const auto nature = [&](uint32_t n) {
            std::string t;
            NatureLibelleCourt(n, t);
            return t;
        };
        const std::optional<Orientation> o =
            e ? LireEnregistrement<Orientation>(e->Entree.Orientation) : std::nullopt;
        std::string cycle;
        if (o)
            OrientationLibelleCycleCourt(o->Cycle, cycle);
        const uint32_t n = e ? NatureOrientationAuNiveau(Niveau, e->Entree.Orientation) : 0;
        const bool memesNatures = MemeNaturePourTous(Images, Niveau, genre, voeu);
        const bool memesCycles = MemeTypeOrientationPourTous(Images, genre, voeu);
        if (MemeOrientationPourTous(Images, genre, voeu) || (memesNatures && memesCycles))
            return nature(n) + " " + cycle;
        if (memesCycles)
            return xxxx + cycle;
        if (memesNatures)
            return nature(n) + " (xx)";
        return xxxx;
    }
    case R::Specialite: {
        if (!MemeSpecialitePourTous(Images, genre, voeu))
            return xxxx;
        const std::optional<Specialite> s =
            e ? LireEnregistrement<Specialite>(e->Entree.Specialite) : std::nullopt;
        return s ? s->Libelle.Texte() : std::string();
    }
    case R::Option: {
        if (!MemeOptionPourTous(Images, genre))
            return xxxx;
        std::string t;
        const EntreeOrientationLue* e1 = premier.Entree(genre, 1);
        if (e1)
            OptionLibelleCompletDe(e1->Entree.Option, t);
        return t;
    }
    case R::Commentaire: {
        if (!MemeCommentairePourTous(Images, genre, voeu))
            return xxxx;
        std::string t = e ? e->Commentaire : std::string();
        std::replace(t.begin(), t.end(), '\r', ' ');
        t.erase(std::remove(t.begin(), t.end(), '\n'), t.end());
        return t;
    }
    case R::Reponse: {
        if (!MemeReponsePourTous(Images, genre, voeu))
            return xxxx;
        std::string t;
        if (e)
            TexteAvisOrientationCourt(uint8_t(e->Entree.Avis & 0x7F), t);
        return t;
    }
    case R::Etablissement: {
        if (!MemeEtablissementPourTous(Images, genre))
            return xxxx;
        const std::optional<EtablissementAccueil> a =
            e ? LireEnregistrement<EtablissementAccueil>(e->Entree.EtablissementAccueil) : std::nullopt;
        return a ? a->Nom.Texte() : std::string();
    }
    case R::Zone: {
        if (!MemeZonePourTous(Images, genre))
            return xxxx;
        const std::optional<Zone> z = e ? LireEnregistrement<Zone>(e->Entree.Zone) : std::nullopt;
        return z ? z->Libelle.Texte() : std::string();
    }
    }
    return std::string();
}

void TFicheAffichageSaisieOrientation::Remplir() {
    Remplissage = true;
    const DossierOrientationEleve* d = DossierOrientationEleveCourant();
    if (d) {
        const std::optional<tvl::Classe> ap = LireEnregistrement<tvl::Classe>(d->ClasseAnneePrecedente);
        const std::optional<tvl::Classe> c = LireEnregistrement<tvl::Classe>(NumeroClasse);
        std::string options;
        LireOptionsEleve(0, options);
        LabelClasseAP->setText(QTexte("EcnAffOrientationClasse") + " " +
                               QString::fromStdString(ap ? ap->Nom.Texte() : ""));
        LabelOptionsAP->setText(QTexte("EcnAffOrientationOptions") + " " + QString::fromStdString(options));
        LireOptionsEleve(1, options);
        LabelClasse->setText(QTexte("EcnAffOrientationClasse") + " " +
                             QString::fromStdString(c ? c->Nom.Texte() : ""));
        LabelOptions->setText(QTexte("EcnAffOrientationOptions") + " " + QString::fromStdString(options));
        QString absences;
        if (!(d->NombreAbsences > 0))
            absences = QTexte("EcnAffOrientationAucune");
        else
            absences = QLocale().toString(double(d->NombreAbsences), 'f', 2) +
                       QTexte(d->NombreAbsences >= 1 ? "EcnAffOrientationDJs" : "EcnAffOrientationDJ");
        LabelAbsence->setText(QTexte("EcnAffOrientationAbs") + " " + absences);
    }
    const bool interdite = SaisieInterdite();
    for (int i = 0; i < kNombreListesOrientation; ++i) {
        TVyxSortedStringList* l = Listes[size_t(i)];
        l->SupprimerColonnes();
        for (const ColonneOrientation& c : Declarations()[size_t(i)].Colonnes) {
            const R role = c.Role;
            TDessinColonne dessin = [this, i, role](TVyxCustomList* liste, int, int row, vcl::TRect& r,
                                                    TListVyxDrawState etat) {
                auto& canvas = liste->Canvas();
                const bool choisie = etat & gdSelected;
                bool grise = false;
                const std::string t = TexteCellule(i, role, row - liste->FixedRows(), grise);
                canvas.Brush.Color = choisie ? vcl::clNavy : grise ? kGris : vcl::clWhite;
                if (i == kListeDecisionDefinitive && !CBAppel->isChecked() && !choisie)
                    canvas.Brush.Color = kGris;
                canvas.FillRect(r);
                canvas.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
                DessinerTexteCellule(canvas, r, 2, 0, t, kFormatCellule);
            };
            TEditionColonne edition;
            if (role != R::Nature)
                edition = [this, i, role](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&,
                                          bool& continuer) {
                    continuer = false;
                    Editer(i, role, row - liste->FixedRows());
                };
            l->AjouterColonne(c.Nom, c.Largeur, nullptr, nullptr, std::move(dessin), std::move(edition), "");
        }
        uint32_t options = 0;
        if (interdite)
            options = SansSelection;
        else if (EstListeReponse(i))
            options = AvecModification;
        else
            options = AvecSuppression | AvecModification;
        if (i == kListeDecisionDefinitive && !CBAppel->isChecked())
            options = interdite ? SansSelection : 0;
        l->Liste->SetVyxOptions(options);
        l->setCursor(interdite ? Qt::ForbiddenCursor : Qt::ArrowCursor);
        l->DefinirNombreLignes(LignesListe(i), 2, 0);
        l->setFixedHeight(LignesListe(i) * kHauteurLigne + (LignesListe(i) > 1 ? 5 : 3));
        l->setFixedWidth(l->CalculerLargeurTotale() + 5);
    }
    if (MemeAppelPourTous(Images)) {
        CBAppel->setTristate(false);
        CBAppel->setChecked(!Images.empty() && Images.front().Appel != 0);
    } else {
        CBAppel->setTristate(true);
        CBAppel->setCheckState(Qt::PartiallyChecked);
    }
    CBAppel->setEnabled(!interdite);
    Remplissage = false;
}

void TFicheAffichageSaisieOrientation::Disposer() {
    QWidget* hote = PanelAffichageOrientation->parentWidget();
    const int largeur = hote ? hote->width() : width();
    const int hauteur = hote ? hote->height() : height();
    PanelAffichageOrientation->setGeometry(0, 0, largeur, hauteur);
    PanelTitreOrientation->setGeometry(0, 0, largeur, 24);
    PanelFenetreOrientation->setGeometry(0, 26, largeur, std::max(0, hauteur - 26));
    int y = 0;
    if (PanelsInfosEleve->isVisible()) {
        PanelsInfosEleve->setGeometry(0, 0, largeur, 100);
        const int moitie = largeur / 2 - 2;
        LabelClasseAP->setGeometry(4, 2, moitie - 8, 20);
        LabelOptionsAP->setGeometry(4, 24, moitie - 8, 70);
        LabelClasse->setGeometry(moitie + 4, 2, moitie - 8, 20);
        LabelAbsence->setGeometry(moitie + 4, 24, moitie - 8, 20);
        LabelOptions->setGeometry(moitie + 4, 46, moitie - 8, 50);
        y = 102;
    }
    const auto placerGroupe = [&](QWidget* g, int hauteurGroupe, std::initializer_list<int> listes) {
        if (!g->isVisible())
            return;
        g->setGeometry(0, y, largeur, hauteurGroupe);
        int x = 60, haut = 26;
        for (int i : listes) {
            TVyxSortedStringList* l = Listes[size_t(i)];
            if (LignesListe(i) == 1) {
                l->move(60, hauteurGroupe - l->height() - 5);
                continue;
            }
            l->move(x, haut);
            x += l->width();
        }
        y += hauteurGroupe;
    };
    placerGroupe(GroupBoxT2, 160, {kListeDemandeFamilleT2, kListeReponseT2, kListeAvisConseil});
    placerGroupe(GroupBoxT3, 160, {kListeDemandeFamilleT3, kListeReponseT3, kListeDecisionConseil});
    if (PanelReport->isVisible()) {
        PanelReport->setGeometry(0, y, largeur, 30);
        BtnReport->setGeometry(60, 2, 260, 26);
        y += 30;
    }
    GroupBoxAppel->setGeometry(0, y, largeur, 70);
    CBAppel->setGeometry(8, 18, 50, 20);
    Listes[kListeDecisionDefinitive]->move(60, 70 - Listes[kListeDecisionDefinitive]->height() - 5);
    y += 70;
    PanelOrientationEffective->setGeometry(0, y, largeur, 70);
    Listes[kListeOrientationEffective]->move(60, 70 - Listes[kListeOrientationEffective]->height() - 5);
}

void TFicheAffichageSaisieOrientation::Editer(int liste, R role, int rangee) {
    if (Eleves.empty() || SaisieInterdite())
        return;
    const uint8_t genre = GenreListe(liste);
    const uint32_t voeu = uint32_t(rangee + 1);
    Images = LireImagesOrientation(Eleves);
    const EntreeOrientationLue* e = Images.front().Entree(genre, voeu);
    QWidget* ancre = Listes[size_t(liste)];
    bool change = false;
    switch (role) {
    case R::Orientation: {
        if (!RangeeDisponible(Images, genre, voeu) || !EntreeNonRepondue(Images, genre, voeu))
            return;
        // the level of the class: asked for a class without one, outside teacher mode
        const std::optional<tvl::Classe> c = LireEnregistrement<tvl::Classe>(NumeroClasse);
        if (!c)
            return;
        if (c->Niveau == 0) {
            if (ModeEnseignant()) {
                AfficherMessage(true, Texte("EcnAffOrientationSaisieImpossible"), "", gmInformation, mbOK);
                return;
            }
            if (!SelectionnerNiveau())
                return;
            const std::vector<uint32_t> niveaux = ElementsChoisis();
            if (niveaux.size() != 1 || niveaux.front() == 0 ||
                !DonnerNiveauClasseOrientation(NumeroClasse, niveaux.front()))
                return;
            Niveau = niveaux.front();
        }
        uint32_t orientation = 0;
        if (!SelectionnerOrientation(ancre, Niveau != 0 ? Niveau : c->Niveau, orientation))
            return;
        change = ModifierOrientationEtapes(Eleves, genre, voeu, orientation, [genre](uint32_t) {
                     return Ouinon(QuestionSuppression(genre));
                 }) > 0;
        break;
    }
    case R::Specialite: {
        if (!TousOntLEntree(Images, genre, voeu) || !MemeOrientationPourTous(Images, genre, voeu) ||
            !EntreeNonRepondue(Images, genre, voeu))
            return;
        uint32_t specialite = 0;
        if (!SelectionnerSpecialite(e->Entree.Orientation, specialite))
            return;
        change = ModifierSpecialiteEtapes(Eleves, genre, voeu, specialite) > 0;
        break;
    }
    case R::Option: {
        if (!TousOntLEntree(Images, genre, 1) || SpecialiteManquante(Images, genre, 1) ||
            !MemeSpecialitePourTous(Images, genre, 1) || !EntreeNonRepondue(Images, genre, voeu) || !e)
            return;
        uint32_t option = 0;
        if (!SelectionnerOption(ancre, Images.front().Entree(genre, 1)->Entree.Specialite, option))
            return;
        change = ModifierOptionEtapes(Eleves, genre, voeu, option) > 0;
        break;
    }
    case R::Commentaire: {
        const std::optional<tvl::Classe> c = LireEnregistrement<tvl::Classe>(NumeroClasse);
        if (!TousOntLEntree(Images, genre, voeu) || !c || c->Niveau == 0 ||
            !RangeeDisponible(Images, genre, voeu) || !EntreeNonRepondue(Images, genre, voeu))
            return;
        std::string texte =
            MemeCommentairePourTous(Images, genre, voeu) && e ? e->Commentaire : std::string();
        const QPoint coin = ancre->mapToGlobal(QPoint(0, (rangee + 1) * kHauteurLigne));
        if (!SaisirMemo(Texte("EcnAffOrientationCommentaire"), coin.x(), coin.y(), 400, texte, 255))
            return;
        change = ModifierCommentaireEtapes(Eleves, genre, voeu, texte) > 0;
        break;
    }
    case R::Reponse: {
        if (!TousOntLEntree(Images, genre, voeu))
            return;
        if (!SelectionnerReponseConseil())
            return;
        const std::vector<uint32_t> avis = ElementsChoisis();
        if (avis.size() != 1)
            return;
        change = ModifierReponseEtapes(Eleves, genre, voeu, uint8_t(avis.front())) > 0;
        break;
    }
    case R::Etablissement: {
        if (!TousOntLEntree(Images, genre, 1))
            return;
        const EntreeOrientationLue* e1 = Images.front().Entree(genre, 1);
        uint32_t etablissement = 0;
        if (!SelectionnerEtablissement(ancre, e1->Entree.Orientation, e1->Entree.Specialite,
                                       e1->Entree.Option, Eleves.size() == 1, ChercherLV1Eleve(1),
                                       etablissement))
            return;
        change = ModifierEtablissementEtapes(Eleves, genre, etablissement) > 0;
        break;
    }
    case R::Zone:
        // the zones' picker belongs to the guidance settings' editors
        return;
    case R::Nature:
        return;
    }
    if (!change)
        return;
    Recharger();
    Invalider();
}

void TFicheAffichageSaisieOrientation::SupprimerRangee(int liste, int rangee) {
    const uint8_t genre = GenreListe(liste);
    if (Eleves.empty() || SaisieInterdite() || !Ouinon(QuestionSuppression(genre)))
        return;
    SupprimerEtapes(Eleves, genre, uint32_t(rangee + 1));
    ActualiserSaisieOrientation();
}

void TFicheAffichageSaisieOrientation::CocherAppel() {
    if (Remplissage || Eleves.empty())
        return;
    const bool coche = CBAppel->checkState() != Qt::Unchecked;
    // unticking would delete decisions nobody asked to delete: ask once, No leaves the box ticked
    if (!coche && AppelSupprimeraitDecisions(Eleves) &&
        !Ouinon(Texte("EcnAffOrientationAppelSupprimerDecisions"))) {
        Remplissage = true;
        CBAppel->setChecked(true);
        Remplissage = false;
        return;
    }
    DefinirAppelEleves(Eleves, coche);
    Recharger();
    Remplir();
    Invalider();
}

void TFicheAffichageSaisieOrientation::Reporter() {
    if (Eleves.empty() || SaisieInterdite())
        return;
    PatienterPendantProcedure(Texte("EcnAffOrientationReportEnCours"),
                              [this] { ReporterDemandesEleves(Eleves); });
    Recharger();
    Invalider();
}

void ActiverSaisieOrientation(QWidget* hote, int32_t argument) {
    if (saisieAffichee || !hote)
        return;
    saisieAffichee = true;
    dansFicheEleve = argument != 0;
    delete FicheAffichageSaisieOrientation;
    FicheAffichageSaisieOrientation = new TFicheAffichageSaisieOrientation;
    TFicheAffichageSaisieOrientation* f = FicheAffichageSaisieOrientation;
    f->PanelAffichageOrientation->setParent(hote);
    AttacherDossierOrientationEleve();
    if (!dansFicheEleve) {
        if (QWidget* listes = HoteListesChoixVueOrientation()) {
            SelectionnerVueRessource(kVueRessourceClasses, listes, 1);
            AfficherPanelElevesSelection(listes);
            ActualiserPanelElevesSelection(true);
        }
    }
    f->PanelAffichageOrientation->show();
    ActualiserSaisieOrientation();
    RedimensionnerSaisieOrientation();
}

void DesactiverSaisieOrientation() {
    if (!saisieAffichee)
        return;
    TFicheAffichageSaisieOrientation* f = FicheAffichageSaisieOrientation;
    DetacherDossierOrientationEleve();
    if (!dansFicheEleve) {
        if (PanelElevesSelectionAffiche)
            RetirerPanelElevesSelection();
        DeselectionnerVueRessource();
    }
    if (f) {
        f->PanelAffichageOrientation->hide();
        f->PanelAffichageOrientation->setParent(f);
        f->deleteLater();
    }
    FicheAffichageSaisieOrientation = nullptr;
    saisieAffichee = false;
}

void ActualiserSaisieOrientation() {
    TFicheAffichageSaisieOrientation* f = FicheAffichageSaisieOrientation;
    if (!saisieAffichee || !f)
        return;
    const uint8_t genrePeriodes = GenrePeriodesClasses();
    const bool modification = ModeAccesEnModificationNonVerrouille();
    f->GroupBoxT2->setVisible(genrePeriodes != 3);
    switch (genrePeriodes) {
    case 1:
        f->GroupBoxT2->setTitle(QTexte("EcnAffOrientationT2"));
        f->GroupBoxT3->setTitle(QTexte("EcnAffOrientationT3"));
        f->BtnReport->setText(QTexte("TvlMenusEcnAffOrientationReportTrimestriel"));
        f->PanelReport->setVisible(modification);
        break;
    case 2:
        f->GroupBoxT2->setTitle(QTexte("EcnAffOrientationS1"));
        f->GroupBoxT3->setTitle(QTexte("EcnAffOrientationS2"));
        f->BtnReport->setText(QTexte("TvlMenusEcnAffOrientationReportSemestriel"));
        f->PanelReport->setVisible(modification);
        break;
    case 3:
        f->PanelReport->setVisible(false);
        f->GroupBoxT3->setTitle(QString());
        break;
    default:
        f->GroupBoxT2->setTitle(QTexte("EcnAffOrientationP1"));
        f->GroupBoxT3->setTitle(QTexte("EcnAffOrientationP2"));
        f->BtnReport->setText(QTexte("TvlMenusEcnAffOrientationReportPeriode"));
    }
    f->Eleves = ElevesCourants();
    const std::vector<uint32_t> classes = ClassesSelectionnees();
    f->NumeroClasse = !classes.empty() ? classes.front()
                      : !f->Eleves.empty()
                          ? ClasseEleveDuPanneau(f->Eleves.front(), double(int64_t(Maintenant())))
                          : 0;
    QString titre;
    bool rouge = false, donnees = true;
    if (!dansFicheEleve && classes.empty()) {
        titre = QTexte("EcnAffBulletinSelectionnezClasse");
        rouge = true;
        donnees = false;
    } else if (classes.size() >= 2 && f->Eleves.size() >= 2 &&
               (genrePeriodes == 4 || NiveauCommunClasses() == 0)) {
        titre = QTexte("EcnAffOrientationPasLeMemeNiveau");
        donnees = false;
    } else if (f->Eleves.empty()) {
        titre = QTexte("EcnAffBulletinSelectionnezEleve");
        rouge = true;
        donnees = false;
    } else if (f->Eleves.size() == 1) {
        const std::optional<Eleve> e = LireEnregistrement<Eleve>(f->Eleves.front());
        if (e) {
            titre = QTexte("EcnAffOrientationEtape") + " " +
                    QString::fromStdString(e->Prenom.Texte() + " " + e->Nom.Texte()) + " " +
                    QTexte(e->Sexe ? "EcnAffOrientationNeeLE" : "EcnAffOrientationNeLE") + " " +
                    QString::fromStdString(DateEnTexteCourt(e->DateNaissance)) + ")";
        }
        f->PanelsInfosEleve->show();
    } else {
        titre = QTexte("EcnAffOrientationEtapeOrientation") + " " + QString::number(f->Eleves.size()) + " " +
                QTexte("EcnAffOrientationElevesSelectionnes");
        f->PanelsInfosEleve->hide();
    }
    f->PanelFenetreOrientation->setVisible(donnees);
    if (donnees) {
        f->Recharger();
        f->Remplir();
    }
    f->PanelTitreOrientation->setStyleSheet(rouge ? "color: red;" : "color: black;");
    f->PanelTitreOrientation->setText("  " + titre);
    RedimensionnerSaisieOrientation();
    f->Invalider();
}

void RedimensionnerSaisieOrientation() {
    if (saisieAffichee && FicheAffichageSaisieOrientation)
        FicheAffichageSaisieOrientation->Disposer();
}

void InitialiserAffichageSaisieOrientation() {
    TVueCoquille v;
    v.Activer = ActiverSaisieOrientation;
    v.Desactiver = DesactiverSaisieOrientation;
    v.Actualiser = [](int32_t) { ActualiserSaisieOrientation(); };
    v.Redimensionner = RedimensionnerSaisieOrientation;
    InscrireVueOrientation(kVueOrientationSaisie, std::move(v));
    // the pupil file's page docks the screen for the file's pupil
    InscrireEcranFicheEleve(
        kFicheOrientation,
        VueEcran([](QWidget* hote) { ActiverSaisieOrientation(hote, 1); }, DesactiverSaisieOrientation,
                 [](int32_t) { ActualiserSaisieOrientation(); }, RedimensionnerSaisieOrientation));
    InscrireSuiviEleveCourant(SuiviEleve::Orientation, [] { ActualiserSaisieOrientation(); });
}

void FinaliserAffichageSaisieOrientation() {
    DesactiverSaisieOrientation();
    delete FicheAffichageSaisieOrientation;
    FicheAffichageSaisieOrientation = nullptr;
}

} // namespace tvl
