#include "marks/releves/EcnAffReleve.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/RegistreCoquille.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "marks/EcnDefinitionOrdreMatiere.h"
#include "marks/releves/EcnAffSaisieReleve.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/ConnexionEnseignant.h"
#include "tables/DonneesReleve.h"
#include "tables/SelectionPeriodes.h"
#include "tables/TvlAppreciation.h"
#include "tables/TvlClasses.h"
#include "tables/TvlEleves.h"
#include "tables/TvlRelationClasseEleve.h"
#include "tables/TvlRelationPeriodeClasse.h"

namespace tvl {

TFicheAffichageReleve* FicheAffichageReleve = nullptr;
ContexteReleve ContexteAffichageReleve;

namespace {

constexpr int kLongueurAppreciation = 255;
const vcl::TColor kGrisDate = vcl::TColor(225 | (225 << 8) | (225 << 16));
bool ecranAffiche = false;
QMetaObject::Connection suiviClasses;

QString Texte(const char* cle) { return win::ToQString(TraduireCle(cle)); }
int ClasseLargeur() { return std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4, 1, 6); }
int HauteurLigneTexte() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4;
    return c <= 3 ? 14 : 16;
}
uint32_t PeriodeReleve() { return AffichagePeriodes.PeriodeAffichee; }
ContexteReleve& X() { return ContexteAffichageReleve; }
// The transcript routines work on the context pointed at: the screen's own while it draws or edits.
class ContexteEcran {
public:
    ContexteEcran() : avant_(ContexteReleveCourant) { ContexteReleveCourant = &ContexteAffichageReleve; }
    ~ContexteEcran() { ContexteReleveCourant = avant_; }
    ContexteEcran(const ContexteEcran&) = delete;
    ContexteEcran& operator=(const ContexteEcran&) = delete;

private:
    ContexteReleve* avant_;
};

// The rows of the display order and the grid's rows match one for one.
const LigneReleve* LigneDeRang(int rang) {
    const ContexteReleve& x = X();
    if (rang < 0 || size_t(rang) >= x.Affichage.size()) return nullptr;
    const uint32_t i = x.Affichage[size_t(rang)];
    return i < x.Lignes.size() ? &x.Lignes[i] : nullptr;
}
// The first rank of the row's group of subjects.
int PremierRangDuGroupe(int rang) {
    const LigneReleve* l = LigneDeRang(rang);
    if (!l) return rang;
    while (rang > 0) {
        const LigneReleve* avant = LigneDeRang(rang - 1);
        if (!avant || avant->CleGroupe != l->CleGroupe) break;
        --rang;
    }
    return rang;
}
bool DetailParSousService() { return X().Maquette.AfficherAppreciationParSousService != 0; }

bool AppreciationsFermees() { return TesterClotureAppreciationsPeriodeClasse(PeriodeReleve(), X().Classe); }
void RefuserFermees() {
    QApplication::beep();
    AfficherMessage(true, TraduireCle("EcnAffReleveSaisieImpossiblePeriodeCloturee"), "", gmSimple, mbOK);
}

// The appraisal written back: replaced, deleted when empty, created when missing and not empty.
bool EcrireAppreciation(uint32_t service, uint32_t eleve, uint32_t classe, const std::string& texte) {
    if (AppreciationTrouver(service, eleve, kGenreReleve, classe, PeriodeReleve())) {
        if (texte.empty()) SupprimerAppreciation();
        else ModifierIntituleAppreciation(texte);
        FichierBaseDonnees.MarquerBaseModifiee();
        return true;
    }
    if (texte.empty()) return true;
    if (!CreerAppreciation(eleve, classe, service, kGenreReleve, PeriodeReleve(), texte)) return false;
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

// The template of the class (the standard one without), read without moving the table.
MaquetteReleve MaquetteDeClasse(uint32_t classe) {
    MaquetteReleve m{};
    TTableStockage* c = UniteClasses().Table();
    TTableStockage* t = UniteMaquettesReleve().Table();
    if (!c || !t) return m;
    TPositionSauvee gc(c), gt(t);
    uint32_t maquette = StockageAllerAuRecord(c, classe) ? ClasseCourante().MaquetteReleve : 0;
    if (!maquette) maquette = MaquetteReleveStandard();
    if (maquette && StockageAllerAuRecord(t, maquette)) m = MaquetteReleveCourante();
    return m;
}

// The pupils the screen is for: the file's pupil, else the main window's current pupils.
std::vector<uint32_t> ElevesChoisis() { return ElevesCourants(); }

uint32_t ClasseDuReleve(uint32_t eleve) {
    const TSelectionRessource& classes = SelectionRessources[kVueRessourceClasses];
    if (classes.Nombre() == 1) return classes.Premier();
    const SelectionPeriode& sel = AffichagePeriodes.Selection;
    const std::vector<uint32_t> siennes = ClassesDeLEleveEntreDates(eleve, sel.DateDebut, sel.DateFin);
    for (uint32_t c : classes.OrdreSelection())
        if (std::find(siennes.begin(), siennes.end(), c) != siennes.end()) return c;
    return siennes.empty() ? classes.Premier() : siennes.front();
}

} // namespace

TFicheAffichageReleve::TFicheAffichageReleve() {
    setObjectName("FicheAffichageReleve");
    PanelReleveDeNotes = new QWidget(this);
    PanelReleveDeNotes->setObjectName("PanelReleveDeNotes");
    PanelTitre = new QLabel(PanelReleveDeNotes);
    PanelTitre->setObjectName("PanelTitre");
    BtnParam = new QToolButton(PanelReleveDeNotes);
    BtnParam->setObjectName("BtnParam");
    BtnParam->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    BtnParam->setToolTip(Texte("EcnAffReleveParamAffichageMatieres"));
    BtnParam->setCheckable(true);
    BtnParam->resize(22, 20);
    QObject::connect(BtnParam, &QToolButton::clicked, this, [this] { BtnParamClick(); });
    BtnPhoto = new QToolButton(PanelReleveDeNotes);
    BtnPhoto->setObjectName("BtnPhoto");
    BtnPhoto->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    BtnPhoto->setToolTip(Texte("EcnAffResultatClasseGraphiqueEleveBtnPhoto"));
    BtnPhoto->setCheckable(true);
    BtnPhoto->resize(22, 20);
    PanelPeriode = new QWidget(PanelReleveDeNotes);
    PanelPeriode->setObjectName("PanelPeriode");
    PanelPeriode->hide();
    PanelGrille = new QWidget(PanelReleveDeNotes);
    PanelGrille->setObjectName("PanelGrille");
    for (auto [titre, nom, texte] : {std::tuple{&TitreM0, "TitreM0", "Moy."}, std::tuple{&TitreM1, "TitreM1", ""},
                                     std::tuple{&TitreM2, "TitreM2", ""}, std::tuple{&TitreM3, "TitreM3", ""},
                                     std::tuple{&TitreMinf, "TitreMinf", "M. Inf  "}, std::tuple{&TitreMSup, "TitreMSup", "M. Sup"}}) {
        *titre = new QLabel(QString::fromLatin1(texte), PanelGrille);
        (*titre)->setObjectName(nom);
        (*titre)->setAlignment(Qt::AlignCenter);
        (*titre)->setAutoFillBackground(true);
        (*titre)->hide();
    }
    ListeReleve = new TVyxStringList(PanelGrille);
    ListeReleve->setObjectName("ListeReleve");
    ListeReleve->SetColor(vcl::clWhite);
    ListeReleve->SetRowCount(1);
    ListeReleve->SetFixedRows(0);
    ListeReleve->SetVyxOptions(AvecModification);
    ListeReleve->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goThumbTracking);
    ListeReleve->SetScrollBars(TScrollStyle::ssBoth);
    ListeReleve->SurAccederAuPremier = [](vcl::TObject*, TListCoord c) {
        const ContexteEcran contexte;
        AllerLigneReleve(c.Y);
        return false;
    };
    ListeReleve->SurAvancer = [](vcl::TObject*, TListCoord c) {
        const ContexteEcran contexte;
        AllerLigneReleve(c.Y);
        return false;
    };
    ListeReleve->SurSauverPointeurs = [](vcl::TObject*) {};
    ListeReleve->SurRestaurerPointeurs = [](vcl::TObject*) {};
    // down and next go to the next row, past the rest of a group that shares its appraisal; up to
    // the row above, to the start of such a group; sideways nothing
    ListeReleve->SurContinuerEdition = [](TVyxCustomList*, TListCoord c, TypeToucheDeValidation touche, TListCoord& decalage) {
        decalage = {0, 0};
        const int rang = c.Y;
        if (touche == tvRetour || touche == tvTabulationAvant || touche == tvFlecheBas) {
            int suivant = rang + 1;
            if (!DetailParSousService()) {
                const LigneReleve* l = LigneDeRang(rang);
                while (l && LigneDeRang(suivant) && LigneDeRang(suivant)->CleGroupe == l->CleGroupe) ++suivant;
            }
            decalage = {0, suivant - rang};
        } else if (touche == tvFlecheHaut && rang > 0) {
            decalage = {0, (DetailParSousService() ? rang - 1 : PremierRangDuGroupe(rang - 1)) - rang};
        }
    };

    PanelComplements = new QWidget(PanelReleveDeNotes);
    PanelComplements->setObjectName("PanelComplements");
    LabelAbsences = new QLabel(PanelComplements);
    LabelAbsences->setObjectName("LabelAbsences");
    LabelRetards = new QLabel(PanelComplements);
    LabelRetards->setObjectName("LabelRetards");
    LabelRedoublant = new QLabel(Texte("EcnAffReleveRedoublant"), PanelComplements);
    LabelRedoublant->setObjectName("LabelRedoublant");
    LabelRedoublant->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CadreAppreciation = new QWidget(PanelReleveDeNotes);
    CadreAppreciation->setObjectName("CadreAppreciation");
    CadreAppreciation->setFocusPolicy(Qt::ClickFocus);
    CadreAppreciation->setMouseTracking(true);
    CadreAppreciation->installEventFilter(this);
    TitreCadreAppreciation = new QLabel(Texte("EcnAffReleveAppreciation"), CadreAppreciation);
    TitreCadreAppreciation->setObjectName("TitreCadreAppreciation");
    QFont gras = TitreCadreAppreciation->font();
    gras.setBold(true);
    gras.setPixelSize(14);
    TitreCadreAppreciation->setFont(gras);
    TexteCadreAppreciation = new QLabel(CadreAppreciation);
    TexteCadreAppreciation->setObjectName("TexteCadreAppreciation");
    TexteCadreAppreciation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TexteCadreAppreciation->setWordWrap(true);
    TexteCadreAppreciation->setAutoFillBackground(true);
    TexteCadreAppreciation->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelSansNote = new QLabel(PanelGrille);
    LabelSansNote->setObjectName("LabelSansNote");
    LabelSansNote->setAlignment(Qt::AlignCenter);
    LabelSansNote->hide();
    AddictRichEditCorrecteur = new QTextEdit(PanelReleveDeNotes);
    AddictRichEditCorrecteur->setObjectName("AddictRichEditCorrecteur");
    AddictRichEditCorrecteur->hide();
    TitreCadreAppreciation->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TFicheAffichageReleve::~TFicheAffichageReleve() {
    if (FicheAffichageReleve == this) FicheAffichageReleve = nullptr;
}

bool TFicheAffichageReleve::eventFilter(QObject* o, QEvent* e) {
    if (o == CadreAppreciation) {
        const bool permis = AdministrationEcrans.AutoriseSaisieAppreciationsGenerales() && NombreEleves == 1;
        if (e->type() == QEvent::MouseMove) CadreAppreciation->setCursor(permis ? Qt::ArrowCursor : Qt::ForbiddenCursor);
        if (e->type() == QEvent::MouseButtonDblClick && permis) {
            EditerAppreciationPied();
            return true;
        }
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete && permis) {
            CadreAppreciationSurSuppression();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// The grid's columns for the transcript computed: services, sub-services, averages, extremes,
// tests, appraisals.
void TFicheAffichageReleve::Construire() {
    const ContexteReleve& x = X();
    auto* l = ListeReleve;
    l->SupprimerColonnes();
    const int classe = ClasseLargeur() - 1;
    static const int services[] = {100, 100, 90, 150, 150, 150}, sousServices[] = {100, 100, 70, 100, 100, 100},
                     notes[] = {45, 45, 45, 50, 50, 50}, appreciations[] = {0, 100, 100, 150, 180, 250};
    const int hLigne = HauteurLigneTexte();
    auto texteCellule = [](TVyxCustomList* liste, vcl::TRect& r, int ligne, const std::string& t, bool gras, int taille,
                           vcl::TColor fond, int hl) {
        vcl::TCanvas& c = liste->Canvas();
        vcl::TRect place = r;
        place.Top = r.Top + ligne * hl;
        place.Bottom = std::min(r.Bottom, place.Top + hl + (gras ? 2 : 0));
        c.Brush.Color = fond;
        c.FillRect(place);
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(gras ? vcl::fsBold : 0);
        c.Font.SetHeight(-taille);
        DessinerTexteCellule(c, place, 2, 0, t, vcl::DT_CENTER | vcl::DT_VCENTER);
    };
    l->AjouterColonne("ColServices", services[classe], nullptr, nullptr,
                      [hLigne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                          const ContexteEcran contexte;
                          vcl::TCanvas& c = liste->Canvas();
                          c.Brush.Color = vcl::clWhite;
                          c.FillRect(r);
                          // rows of one group of subjects are drawn as one: the name on its first row
                          if (PremierRangDuGroupe(row) != row) return;
                          c.Font.SetColor(vcl::clBlack);
                          c.Font.SetStyle(vcl::fsBold);
                          c.Font.SetHeight(-15);
                          vcl::TRect place = r;
                          place.Bottom = r.Top + hLigne + 2;
                          DessinerTexteCellule(c, place, 3, 0, LibelleMatiereLigneReleve(row, false), vcl::DT_LEFT | vcl::DT_VCENTER);
                          c.Font.SetStyle(0);
                          c.Font.SetHeight(-12);
                          place.Top = place.Bottom;
                          place.Bottom = place.Top + hLigne;
                          DessinerTexteCellule(c, place, 3, 0, NomProfesseurLigne(row), vcl::DT_LEFT | vcl::DT_VCENTER);
                      },
                      nullptr, "");
    if (x.AvecSousServices)
        l->AjouterColonne("ColSousServices", sousServices[classe], nullptr, nullptr,
                          [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                              const ContexteEcran contexte;
                              vcl::TCanvas& c = liste->Canvas();
                              c.Brush.Color = vcl::clWhite;
                              c.FillRect(r);
                              if (PremierRangDuGroupe(row) == row) return;
                              c.Font.SetColor(vcl::clBlack);
                              c.Font.SetHeight(-12);
                              DessinerTexteCellule(c, r, 3, 0, LibelleSousMatiereLigne(row), vcl::DT_LEFT | vcl::DT_TOP);
                          },
                          nullptr, "");
    const int nbMoyennes = x.NbColonnesMoyennes, nbExtremes = x.AvecMoyennesExtremes ? 2 : 0;
    const int nbCellules = nbMoyennes + nbExtremes + std::max(0, x.NbNotesMax);
    const MaquetteReleve m = x.Maquette;
    for (int n = 1; n <= nbCellules; ++n) {
        std::string nom;
        if (n <= nbMoyennes) nom = n == 1 ? "ColMoyenne" : "ColMoyenne" + std::to_string(n - 1);
        else if (n <= nbMoyennes + nbExtremes) nom = n == nbMoyennes + 1 ? "ColMoyenneInf" : "ColMoyenneSup";
        else nom = std::to_string(n - nbMoyennes - nbExtremes);
        l->AjouterColonne(nom, notes[classe], nullptr, nullptr,
                          [n, m, hLigne, texteCellule](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                              const ContexteEcran contexte;
                              vcl::TCanvas& c = liste->Canvas();
                              c.Brush.Color = vcl::clWhite;
                              c.FillRect(r);
                              if (!AllerLigneReleve(row) || !AllerALaNote(n)) return;
                              const double date = DateNoteCourante();
                              int ligne = 0;
                              if (m.AfficherDate) {
                                  std::string t;
                                  if (date > 0) {
                                      const QDate d = QDate(1899, 12, 30).addDays(int64_t(date));
                                      t = d.toString("dd/MM/yy").toStdString();
                                  }
                                  texteCellule(liste, r, ligne++, t, false, 11, date > 0 ? kGrisDate : vcl::clWhite, hLigne);
                              }
                              const std::string cb = TexteCoefficientBareme(n, m.AfficherCoefficients != 0);
                              if (m.AfficherCoefficients || X().AvecBaremeDifferent)
                                  texteCellule(liste, r, ligne++, cb, false, 11, vcl::clWhite, hLigne);
                              vcl::TRect note = r;
                              if (m.CentrerLaMoyenne) note.Top -= 1;
                              texteCellule(liste, note, ligne, TexteNote(n), true, 15, vcl::clWhite, hLigne);
                          },
                          nullptr, "");
        l->DefinirColonneNommeeEditable(nom, false);
    }
    l->AjouterColonne(
        "ColAppreciation", appreciations[classe], nullptr, nullptr,
        [hLigne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            const ContexteEcran contexte;
            vcl::TCanvas& c = liste->Canvas();
            c.Brush.Color = vcl::clWhite;
            c.FillRect(r);
            const bool detail = DetailParSousService();
            // undetailed, a group shares its parent's appraisal, drawn on its first row
            if (!detail && PremierRangDuGroupe(row) != row) return;
            const LigneReleve* l = LigneDeRang(row);
            if (!l) return;
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetHeight(-12);
            for (int i = 0; i < int(l->Appreciation.size()); ++i) {
                vcl::TRect place = r;
                place.Top = r.Top + 2 + i * hLigne;
                place.Bottom = place.Top + hLigne;
                DessinerTexteCellule(c, place, 4, 0, LigneAppreciation(i, row), vcl::DT_LEFT | vcl::DT_TOP);
            }
        },
        [this](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            uint8_t t = touche;
            EditerAppreciation(col, row, t, continuer);
            touche = TypeToucheDeValidation(t);
        },
        "");
    l->DefinirColonneNommeeEditable("ColServices", false);
    if (x.AvecSousServices) l->DefinirColonneNommeeEditable("ColSousServices", false);
    // width class 1: no room for the appraisals
    l->AfficherColonneNommee("ColAppreciation", m.AfficherAppreciations != 0 && appreciations[classe] > 0);
    const int lignes = int(x.Affichage.size());
    l->SetFixedRows(0);
    l->DefinirNombreLignes(lignes, 2, 0);
    const int parLigne = (m.AfficherDate ? 1 : 0) + (m.AfficherCoefficients || x.AvecBaremeDifferent ? 1 : 0) + 1;
    for (int r = 0; r < lignes; ++r) {
        const LigneReleve* ligne = LigneDeRang(r);
        const int texte = ligne ? int(ligne->Appreciation.size()) : 0;
        l->EcrireHauteurLigne(r, std::max(parLigne, std::min(texte, 3)) * hLigne + 6);
    }

    // the average headers over their columns
    const int hTitre = x.CoefficientsDifferents ? 34 : 17;
    for (QLabel* t : {TitreM0, TitreM1, TitreM2, TitreM3, TitreMinf, TitreMSup}) t->hide();
    auto placer = [&](QLabel* t, const std::string& colonne, const QString& texte) {
        if (!l->EstColonneNommeeAffichee(colonne)) return;
        t->setText(texte);
        t->setGeometry(l->LireAbscisseColonneNommee(colonne), 0, l->LireLargeurColonneNommee(colonne), hTitre);
        t->show();
    };
    placer(TitreM0, "ColMoyenne", "Moy.");
    QLabel* periodes[] = {TitreM1, TitreM2, TitreM3};
    for (int i = 1; i < nbMoyennes && i <= 3; ++i) {
        QString texte = QString(QChar(x.LettrePeriode)) + QString::number(i);
        if (x.CoefficientsDifferents) {
            const int16_t coef = x.Coefficients[size_t(i - 1)];
            texte += "\n" + QString::number(coef / 256) + "," + QString("%1").arg(int(coef % 256 * 100 / 256), 2, 10, QChar('0'));
        }
        placer(periodes[i - 1], "ColMoyenne" + std::to_string(i), texte);
    }
    placer(TitreMinf, "ColMoyenneInf", "M. Inf  ");
    placer(TitreMSup, "ColMoyenneSup", "M. Sup");
    l->move(0, hTitre + 8);
}

void TFicheAffichageReleve::Actualiser() {
    const std::vector<uint32_t> eleves = ElevesChoisis();
    NombreEleves = int(eleves.size());
    Eleve = eleves.empty() ? 0 : eleves.front();
    BtnParam->hide();
    BtnPhoto->setVisible(AdministrationEcrans.AutoriseAffichagePhotoEleve());
    BtnPhoto->setEnabled(NombreEleves == 1);
    const bool groupes = VueRessourceCourante == kVueRessourceGroupes;
    auto rien = [this](const QString& titre) {
        PanelGrille->hide();
        PanelComplements->hide();
        CadreAppreciation->hide();
        PanelTitre->setText(titre);
        QPalette p = PanelTitre->palette();
        p.setColor(QPalette::WindowText, NombreEleves ? Qt::black : Qt::red);
        PanelTitre->setPalette(p);
    };
    if (!DansFicheEleve && groupes && SelectionRessources[kVueRessourceGroupes].Nombre() == 0) {
        rien(Texte("EcnAffReleveSelectionnezGroupe"));
        return;
    }
    if (!DansFicheEleve && !groupes && SelectionRessources[kVueRessourceClasses].Nombre() == 0 && eleves.empty()) {
        rien(Texte("EcnAffReleveSelectionnezClasse"));
        return;
    }
    if (eleves.empty()) {
        rien(Texte("EcnAffReleveSelectionnezEleve"));
        return;
    }
    if (eleves.size() > 1) {
        rien(QString::number(eleves.size()) + " " + Texte("EcnAffReleveSelectionnesPourImpression"));
        return;
    }
    Classe = ClasseDuReleve(Eleve);
    const MaquetteReleve m = MaquetteDeClasse(Classe);
    // a named teacher sees the whole transcript as the pupil's head teacher or by his profile
    bool principal = false;
    if (TTableStockage* c = UniteClasses().Table()) {
        TPositionSauvee garde(c);
        principal = ProfesseurConnecte > 1 && StockageAllerAuRecord(c, Classe) &&
                    (ClasseCourante().ProfPrincipal == ProfesseurConnecte || ClasseCourante().ProfPrincipal2 == ProfesseurConnecte);
    }
    const bool sansProf = ProfesseurConnecte == 0 || ProfesseurConnecte == 1;
    const bool complet = sansProf || principal || AdministrationEcrans.AutorisationProfReleve();
    const ContexteEcran contexte;
    CalculerReleveEleve(Classe, Eleve);
    const ContexteReleve& x = X();
    BtnParam->setVisible(!m.AppliquerOrdreMatiereBulletin && (sansProf || principal));
    CadreAppreciation->setVisible(m.AfficherAppreciationPiedDeReleve != 0);
    PanelComplements->setVisible(m.AfficherAbsences || m.AfficherRetards);
    LabelAbsences->setVisible(m.AfficherAbsences != 0);
    LabelRetards->setVisible(m.AfficherRetards != 0);
    LabelAbsences->setText(Texte("EcnAffReleveAbsences") + " " + win::ToQString(TexteNombreAbsences()));
    LabelRetards->setText("    " + Texte("EcnAffReleveRetards") + " " + win::ToQString(TexteNombreRetards()));
    LabelRedoublant->setVisible(x.Redoublant);
    std::string nom;
    LireNomPrenomEleve(Eleve, nom);
    PanelTitre->setText(Texte(complet ? "EcnAffReleveNotesDe" : "EcnAffReleveNotesPartielDe") + " " + win::ToQString(nom));
    {
        QPalette p = PanelTitre->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        PanelTitre->setPalette(p);
    }
    std::string pied;
    for (size_t i = 0; i < x.AppreciationPied.size(); ++i) pied += (i ? "\n" : "") + LigneAppreciationPied(int32_t(i));
    TexteCadreAppreciation->setText(win::ToQString(pied));
    PanelGrille->show();
    Construire();
    // nothing to show: no test in the period, or tests without any mark
    bool noteSaisie = false;
    for (const NoteReleve& n : x.Notes) noteSaisie = noteSaisie || n.EstDevoir;
    const char* sansNote = x.NbDevoirsMax == 0 ? "TvlAffReleveAucunDevoirDefini" : !noteSaisie ? "TvlAffReleveAucuneNoteSaisie" : nullptr;
    LabelSansNote->setVisible(sansNote != nullptr);
    if (sansNote) {
        LabelSansNote->setText(Texte(sansNote));
        LabelSansNote->raise();
    }
    Disposer();
    ListeReleve->Invalidate();
}

void TFicheAffichageReleve::Disposer() {
    QWidget* hote = PanelReleveDeNotes->parentWidget();
    if (!hote) return;
    static const int largeurs[] = {240, 400, 550, 750, 1000, 1130};
    int largeur = DansFicheEleve ? hote->width() - 5 : std::min(hote->width(), largeurs[ClasseLargeur() - 1]);
    const int hauteur = DansFicheEleve ? hote->height() - 50 : hote->height() - 30;
    PanelReleveDeNotes->setGeometry(hote->width() - largeur, DansFicheEleve ? 0 : 30, std::max(0, largeur), std::max(0, hauteur));
    const int l = PanelReleveDeNotes->width(), h = PanelReleveDeNotes->height();
    PanelTitre->setGeometry(0, 0, std::max(0, l - 70), 20);
    BtnParam->move(l - 50, 0);
    BtnPhoto->move(l - 26, 0);
    const int pied = CadreAppreciation->isHidden() ? 0 : 70, complements = PanelComplements->isHidden() ? 0 : 19;
    PanelGrille->setGeometry(0, 24, l, std::max(0, h - 24 - pied - complements));
    ListeReleve->resize(std::min(l, ListeReleve->CalculerLargeurTotale() + 24),
                        std::max(0, PanelGrille->height() - ListeReleve->y()));
    PanelComplements->setGeometry(0, PanelGrille->y() + PanelGrille->height(), l, complements);
    LabelAbsences->setGeometry(0, 0, l / 3, 19);
    LabelRetards->setGeometry(l / 3, 0, l / 3, 19);
    LabelRedoublant->setGeometry(2 * l / 3, 0, l / 3 - 4, 19);
    CadreAppreciation->setGeometry(0, h - pied, l, pied);
    LabelSansNote->setGeometry(0, 40, PanelGrille->width(), 24);
    TitreCadreAppreciation->setGeometry(4, 2, l - 8, 18);
    TexteCadreAppreciation->setGeometry(4, 20, l - 8, 48);
}

void TFicheAffichageReleve::EditerAppreciation(int col, int row, uint8_t& touche, bool& continuer) {
    continuer = false;
    if (NombreEleves != 1) return;
    const ContexteEcran contexte;
    if (AppreciationsFermees()) {
        RefuserFermees();
        return;
    }
    // undetailed, a group's appraisal is its parent's: the entry goes to the group's first row
    const int rang = DetailParSousService() ? row : PremierRangDuGroupe(row);
    const LigneReleve* ligne = LigneDeRang(rang);
    if (!ligne || !ligne->AppreciationModifiable) return;
    const uint32_t service = ligne->Service, eleve = Eleve, classe = X().Classe;
    std::string texte;
    if (AppreciationTrouver(service, eleve, kGenreReleve, classe, PeriodeReleve())) AppreciationTexteCourant(false, texte);
    TypeToucheDeValidation t = tvAucune;
    const bool valide = SaisirTexteRicheDansCelluleListe(*ListeReleve, col, rang, kLongueurAppreciation, false, false, true,
                                                         TesterToucheNavigation, t, texte);
    touche = t;
    if (!valide) return;
    if (!EcrireAppreciation(service, eleve, classe, texte.substr(0, kLongueurAppreciation))) {
        touche = tvAucune;
        return;
    }
    CalculerReleveEleve(classe, eleve);
    ListeReleve->Invalidate();
    continuer = !(FinSaisie & (fsAbandonnee | fsSortie)) && rang + 1 < int(X().Affichage.size());
}

void TFicheAffichageReleve::EditerAppreciationPied() {
    if (NombreEleves != 1 || TesterSaisieEnCours()) return;
    const bool fermees = AppreciationsFermees();
    if (fermees) {
        RefuserFermees();
        return;
    }
    const uint32_t classe = X().Classe;
    std::string texte;
    if (AppreciationTrouver(0, Eleve, kGenreReleve, classe, PeriodeReleve())) AppreciationTexteCourant(false, texte);
    TypeToucheDeValidation t = tvAucune;
    if (!SaisirTexteRicheDansPanneau(CadreAppreciation, vcl::Rect(4, 20, CadreAppreciation->width() - 4, 68), kLongueurAppreciation,
                                     false, false, TesterToucheEntree, t, texte, true))
        return;
    EcrireAppreciation(0, Eleve, classe, texte.substr(0, kLongueurAppreciation));
    Actualiser();
}

void TFicheAffichageReleve::CadreAppreciationSurSuppression() {
    if (NombreEleves != 1) return;
    if (AppreciationTrouver(0, Eleve, kGenreReleve, X().Classe, PeriodeReleve())) {
        SupprimerAppreciation();
        FichierBaseDonnees.MarquerBaseModifiee();
    }
    Actualiser();
}

// The subject order of the class, in a dialog of its own.
void TFicheAffichageReleve::BtnParamClick() {
    if (TerminerSaisieEnCours(false)) {
        BtnParam->setChecked(false);
        return;
    }
    QDialog d(this);
    d.setObjectName("FicheOptionReleve");
    d.setWindowTitle(Texte("EcnOptionReleveTitre"));
    auto* lay = new QVBoxLayout(&d);
    auto* hote = new QWidget(&d);
    hote->setMinimumSize(520, 420);
    lay->addWidget(hote, 1);
    auto* fermer = new QPushButton(QString::fromUtf8("Fermer"), &d);
    lay->addWidget(fermer);
    QObject::connect(fermer, &QPushButton::clicked, &d, &QDialog::accept);
    OuvrirDefinitionOrdreMatiere(hote, false);
    d.exec();
    FermerDefinitionOrdreMatiere();
    BtnParam->setChecked(false);
    Actualiser();
}

void TFicheAffichageReleve::LancerLeCorrecteur() {
    if (TerminerSaisieEnCours(false) || NombreEleves != 1) return;
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    if (!correcteur) return;
    Actualiser();
    const uint32_t classe = X().Classe, eleve = Eleve;
    // the service of each row whose appraisal the user may change, a group's once when not detailed
    std::vector<std::pair<int, uint32_t>> rangs;
    {
        const ContexteEcran contexte;
        for (int r = 0; r < int(X().Affichage.size()); ++r) {
            if (!DetailParSousService() && PremierRangDuGroupe(r) != r) continue;
            const LigneReleve* l = LigneDeRang(r);
            if (l && l->AppreciationModifiable) rangs.push_back({r, l->Service});
        }
    }
    bool arret = false;
    auto verifier = [&](const std::string& avant, const QRect& place, bool derniere) {
        AddictRichEditCorrecteur->setPlainText(win::ToQString(avant));
        if (correcteur->Fautes(AddictRichEditCorrecteur->toPlainText()).empty() && !derniere) return avant;
        AddictRichEditCorrecteur->setGeometry(place);
        AddictRichEditCorrecteur->show();
        AddictRichEditCorrecteur->raise();
        if (!correcteur->Fautes(AddictRichEditCorrecteur->toPlainText()).empty()) {
            TDialogueCorrection d(AddictRichEditCorrecteur, *correcteur, this);
            if (d.Suivante()) arret = d.exec() == QDialog::Rejected;
        }
        AddictRichEditCorrecteur->hide();
        return win::FromQString(AddictRichEditCorrecteur->toPlainText()).substr(0, kLongueurAppreciation);
    };
    for (size_t i = 0; i < rangs.size() && !arret; ++i) {
        const auto [rang, service] = rangs[i];
        if (!AppreciationTrouver(service, eleve, kGenreReleve, classe, PeriodeReleve())) continue;
        std::string avant;
        AppreciationTexteCourant(false, avant);
        ListeReleve->EcrirePremiereLigneVisible(rang);
        vcl::TRect r;
        const int col = ListeReleve->LirePositionAfficheeColonne(ListeReleve->LireNumeroColonne("ColAppreciation")) - 1;
        ListeReleve->RectangleCellule(col, rang, r);
        const QPoint coin = ListeReleve->Client()->mapTo(PanelReleveDeNotes, QPoint(r.Left, r.Top));
        const std::string apres = verifier(avant, QRect(coin, QSize(r.Width(), 200)), i + 1 == rangs.size());
        if (apres != avant && AppreciationTrouver(service, eleve, kGenreReleve, classe, PeriodeReleve())) {
            ModifierIntituleAppreciation(apres);
            FichierBaseDonnees.MarquerBaseModifiee();
        }
    }
    if (!arret && AdministrationEcrans.AutoriseSaisieAppreciationsGenerales() && !CadreAppreciation->isHidden() &&
        AppreciationTrouver(0, eleve, kGenreReleve, classe, PeriodeReleve())) {
        std::string avant;
        AppreciationTexteCourant(false, avant);
        const std::string apres = verifier(avant, CadreAppreciation->geometry(), true);
        if (apres != avant && AppreciationTrouver(0, eleve, kGenreReleve, classe, PeriodeReleve())) {
            ModifierIntituleAppreciation(apres);
            FichierBaseDonnees.MarquerBaseModifiee();
        }
    }
    Actualiser();
}

// ---- screen entry points

void AfficherPanelReleveEleve(QWidget* hote, bool dansFicheEleve) {
    if (ecranAffiche) return;
    if (FicheAffichageReleve) {
        DesinscrireFicheOuverte(FicheAffichageReleve);
        delete FicheAffichageReleve;
        FicheAffichageReleve = nullptr;
    }
    auto* f = new TFicheAffichageReleve;
    FicheAffichageReleve = f;
    ecranAffiche = true;
    f->DansFicheEleve = dansFicheEleve;
    f->PanelReleveDeNotes->setParent(hote);
    if (!dansFicheEleve && hote) {
        // the classes and their pupils beside the transcript, in the page's list area
        if (QWidget* liste = PanelListesReleve()) {
            SelectionnerVueRessource(kVueRessourceClasses, liste, 1);
            // the pupils follow the classes chosen
            if (TFicheListeRessources* classes = FicheListeClasses())
                suiviClasses = QObject::connect(classes->Liste, &QListWidget::itemSelectionChanged, f, [] {
                    if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(true);
                    ActualiserPanelReleveEleve();
                });
            AfficherPanelElevesSelection(liste);
            ActualiserPanelElevesSelection(true);
        }
    }
    f->Actualiser();
    f->Disposer();
    f->PanelReleveDeNotes->show();
}

void RetirerPanelReleveEleve() {
    TFicheAffichageReleve* f = FicheAffichageReleve;
    if (!ecranAffiche || !f) return;
    f->PanelReleveDeNotes->hide();
    QObject::disconnect(suiviClasses);
    if (!f->DansFicheEleve) {
        if (PanelElevesSelectionAffiche) RetirerPanelElevesSelection();
        DeselectionnerVueRessource();
    }
    f->PanelReleveDeNotes->setParent(f);
    ecranAffiche = false;
    ContexteAffichageReleve = ContexteReleve{};
    InscrireFicheOuverte(f, &FicheAffichageReleve);
}

void ActualiserPanelReleveEleve() {
    if (ecranAffiche && FicheAffichageReleve && !TesterSaisieEnCours()) FicheAffichageReleve->Actualiser();
}

void DimensionnerPanelReleveEleve() {
    if (ecranAffiche && FicheAffichageReleve) FicheAffichageReleve->Disposer();
}

void InitialiserAffichageReleveEcran() {
    ecranAffiche = false;
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { AfficherPanelReleveEleve(hote, false); };
    v.Desactiver = RetirerPanelReleveEleve;
    v.Actualiser = [](int32_t) { ActualiserPanelReleveEleve(); };
    v.Redimensionner = DimensionnerPanelReleveEleve;
    InscrirePageReleve(kPageReleveEleve, std::move(v));
    InscrireEcranFicheEleve(kFicheReleve, TEcranFicheEleve{[](QWidget* hote) { AfficherPanelReleveEleve(hote, true); },
                                                           RetirerPanelReleveEleve,
                                                           [](int32_t) { ActualiserPanelReleveEleve(); },
                                                           DimensionnerPanelReleveEleve});
    InscrireSuiviEleveCourant(SuiviEleve::Releve, [] { ActualiserPanelReleveEleve(); });
    RegistreCoquille().AjouterRepondeur("BtnCorrecteur", {"FicheAffichageReleve", [] { return ecranAffiche && FicheAffichageReleve; },
                                                          [](int32_t) {
                                                              if (FicheAffichageReleve) FicheAffichageReleve->LancerLeCorrecteur();
                                                          }});
}

void FinaliserAffichageReleveEcran() {
    RetirerPanelReleveEleve();
    if (FicheAffichageReleve) {
        DesinscrireFicheOuverte(FicheAffichageReleve);
        delete FicheAffichageReleve;
        FicheAffichageReleve = nullptr;
    }
    ContexteAffichageReleve = ContexteReleve{};
    ecranAffiche = false;
}

} // namespace tvl
