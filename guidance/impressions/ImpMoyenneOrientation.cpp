#include "guidance/impressions/ImpMoyenneOrientation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "basefile/FichiersAnnexes.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/orientation/MoyennesOrientation.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kCleImpMoyOrient = "impMoyenneOrientation";
constexpr uint8_t kQuatreBordsImpMoyOrient = bcHaut | bcDroite | bcBas | bcGauche;
constexpr double kAngleImpMoyOrient = 27, kProfondeurImpMoyOrient = 6;
constexpr uint32_t kArgentImpMoyOrient = 0x00C0C0C0, kBlancImpMoyOrient = 0x00FFFFFF;
// The columns of a page band, in order; the subjects are indexed from 1.
enum : int { kColNomImpMoyOrient = 0, kColClasseImpMoyOrient, kColVoeuImpMoyOrient, kColMoyenneImpMoyOrient,
             kColMatiereImpMoyOrient };

TFicheImpMoyenneOrientation* ouverteImpMoyOrient = nullptr;

LigneImpMoyenneOrientation NouvelleLigneImpMoyOrient(uint8_t genre) {
    LigneImpMoyenneOrientation l{};
    l.Genre = genre;
    l.CouleurFond = kBlancImpMoyOrient;
    return l;
}

// The title row, three blank rows, the subject headers and the column titles of subjects d to l.
void AjouterEnteteImpMoyOrient(std::vector<LigneImpMoyenneOrientation>& v, const SourceImpMoyenneOrientation& s,
                               size_t d, size_t l) {
    LigneImpMoyenneOrientation titre = NouvelleLigneImpMoyOrient(kTitreImpMoyOrient);
    titre.Eleve.Affecter(s.ModeNiveau ? TraduireCle("EcnAffListeOrientationClassesDuNiveau") + " : " + s.TexteNiveau
                                      : TraduireCle("TvlConstClasse") + " : " + s.TexteClasse);
    v.push_back(titre);
    for (int k = 0; k < 3; ++k)
        v.push_back(NouvelleLigneImpMoyOrient(kVideImpMoyOrient));
    for (uint8_t genre : {kMatieresImpMoyOrient, kTitresColonnesImpMoyOrient}) {
        LigneImpMoyenneOrientation e = NouvelleLigneImpMoyOrient(genre);
        for (size_t i = d; i <= l && i <= s.Matieres.size(); ++i)
            e.Matieres[e.NombreMatieres++] = s.Matieres[i - 1];
        v.push_back(e);
    }
}

void CompleterPageImpMoyOrient(std::vector<LigneImpMoyenneOrientation>& v, uint32_t parPage) {
    while (v.size() % parPage != 0)
        v.push_back(NouvelleLigneImpMoyOrient(kVideImpMoyOrient));
}

} // namespace

SourceImpMoyenneOrientation SourceEcranMoyenneOrientation() {
    SourceImpMoyenneOrientation s;
    const TypeMoyennesOrientation* m = MoyennesOrientationOuvertes;
    if (!m)
        return s;
    s.ModeNiveau = m->ModeNiveau;
    s.TexteNiveau = m->TexteNiveau;
    s.TexteClasse = m->TexteClasse;
    s.Matieres = m->Matieres;
    for (const LigneMoyennesOrientation& l : m->Lignes) {
        EleveImpMoyenneOrientation e;
        e.Nom = MoyennesOrientationEleve(l);
        e.Voeu = MoyennesOrientationOrientation(l);
        e.Classe = MoyennesOrientationClasse(l);
        e.MoyenneGenerale = MoyennesOrientationMoyenneGenerale(l, false);
        for (size_t n = 1; n <= m->Matieres.size(); ++n)
            e.Moyennes.push_back(MoyennesOrientationMoyenneMatiere(l, n, false));
        s.Eleves.push_back(std::move(e));
    }
    return s;
}

bool CalculerColonnesMoyenneOrientation(double largeur, double hauteurLigne, double chiffre, bool modeNiveau,
                                        size_t matieres, const OptionsImpMoyenneOrientation& o,
                                        PlanImpMoyenneOrientation& p) {
    p = {};
    const double c = std::max(1.0, chiffre);
    p.Nom = largeur / 5;
    p.Voeu = largeur / 8;
    p.Classe = modeNiveau ? largeur / 12 : 0;
    p.Moyenne = 7 * c / 10;
    p.Debord = std::tan(kAngleImpMoyOrient * M_PI / 180) * hauteurLigne * kProfondeurImpMoyOrient / 10;
    p.Libre = largeur - p.Nom - p.Voeu - p.Classe - p.Moyenne - p.Debord;
    // without subject columns the fixed ones alone must fit
    if (matieres > 0 ? p.Moyenne > p.Libre : p.Libre < 0)
        return false;
    // the whole columns that fit: a rounded count would let half a column run past the margin
    const uint32_t tiennent = uint32_t(std::floor(p.Libre / p.Moyenne));
    const uint32_t maximum = uint32_t(std::clamp(o.NbMaxColonnes, 1, int32_t(kColonnesMaxImpMoyOrient)));
    p.ColonnesParPage = std::min({maximum, uint32_t(matieres), tiennent});
    p.Matiere = o.ElargirColonnes && p.ColonnesParPage > 0 ? p.Libre / p.ColonnesParPage : p.Moyenne;
    return true;
}

std::vector<LigneImpMoyenneOrientation> LignesImpMoyenneOrientation(const SourceImpMoyenneOrientation& s,
                                                                    uint32_t n, uint32_t parPage, bool alterner,
                                                                    uint32_t couleurAlternee) {
    std::vector<LigneImpMoyenneOrientation> v;
    // a page must hold its header and one pupil
    if (parPage <= kLignesEnteteImpMoyOrient || s.Eleves.empty())
        return v;
    const size_t a = s.Matieres.size(), e = s.Eleves.size();
    size_t d = 1, l = std::min<size_t>(a, n), q = 0;
    for (;;) {
        AjouterEnteteImpMoyOrient(v, s, d, l);
        size_t r = q;
        while (r < e) {
            const EleveImpMoyenneOrientation& x = s.Eleves[r++];
            LigneImpMoyenneOrientation ligne = NouvelleLigneImpMoyOrient(kEleveImpMoyOrient);
            ligne.Eleve.Affecter(x.Nom);
            ligne.Voeu.Affecter(x.Voeu);
            ligne.Classe.Affecter(x.Classe);
            ligne.MoyenneGenerale.Affecter(x.MoyenneGenerale);
            for (size_t i = d; i <= l && i <= x.Moyennes.size(); ++i)
                ligne.Moyennes[ligne.NombreMoyennes++].Affecter(x.Moyennes[i - 1]);
            // the row number is the rank in the document, from 1
            if (alterner && (v.size() + 1) % 2 == 1)
                ligne.CouleurFond = couleurAlternee;
            v.push_back(ligne);
            if (v.size() % parPage == 0)
                break;
        }
        CompleterPageImpMoyOrient(v, parPage);
        if (l < a) {
            d = l + 1;
            l = std::min(a, l + n);
            continue;
        }
        if (r >= e)
            break;
        d = 1;
        l = std::min<size_t>(a, n);
        q = r;
    }
    return v;
}

// ---- form ------------------------------------------------------------------------------------------

TFicheImpMoyenneOrientation::TFicheImpMoyenneOrientation(std::function<SourceImpMoyenneOrientation()> source,
                                                         QWidget* owner)
    : TForm(owner), lire_(std::move(source)) {
    setObjectName("FicheImpMoyenneOrientation");
    QRVCLReport1.LignesFixes = 0;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {});
    GroupBoxOptionDeListe = vcl::Child<QGroupBox>(this, "GroupBoxOptionDeListe");
    GroupBoxOptionDeListe->resize(440, 90);
    LabelComboBoxGestionColonnes =
        vcl::Child<QLabel>(GroupBoxOptionDeListe, "LabelComboBoxGestionColonnes").Bounds(10, 20, 300, 20);
    ComboBoxNbMaxColParPage =
        vcl::Child<QComboBox>(GroupBoxOptionDeListe, "ComboBoxNbMaxColParPage").Bounds(320, 19, 60, 22);
    CheckBoxAlternerCouleurFondLigne =
        vcl::Child<QCheckBox>(GroupBoxOptionDeListe, "CheckBoxAlternerCouleurFondLigne").Bounds(10, 44, 400, 18);
    CheckBoxElargirColonnes =
        vcl::Child<QCheckBox>(GroupBoxOptionDeListe, "CheckBoxElargirColonnes").Bounds(10, 64, 400, 18);
    QObject::connect(CheckBoxAlternerCouleurFondLigne, &QCheckBox::clicked,
                     [this] { Options.AlternerCouleurFond = CheckBoxAlternerCouleurFondLigne->isChecked(); });
    QObject::connect(CheckBoxElargirColonnes, &QCheckBox::clicked,
                     [this] { Options.ElargirColonnes = CheckBoxElargirColonnes->isChecked(); });
    QObject::connect(ComboBoxNbMaxColParPage, qOverload<int>(&QComboBox::activated),
                     [this](int i) { Options.NbMaxColonnes = std::max(0, i) + 1; });
    RelierFicheImpression(this);
    if (lire_)
        source_ = lire_();
    ModeNiveauMoyenneOrientation = source_.ModeNiveau;
    if (source_.Eleves.empty())
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    ouverteImpMoyOrient = this;
}

TFicheImpMoyenneOrientation::~TFicheImpMoyenneOrientation() {
    if (ouverteImpMoyOrient == this)
        ouverteImpMoyOrient = nullptr;
}

void TFicheImpMoyenneOrientation::ChargerOptionsMoyenneOrientation() {
    ChargerPanneauImpression(*QRVCLImprimante1, kCleImpMoyOrient);
    Options = OptionsImpMoyenneOrientation{};
    const TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpMoyOrient);
    if (!p)
        return;
    Options.AlternerCouleurFond = p->LireBooleen("AlternerCouleurFond", Options.AlternerCouleurFond);
    Options.ElargirColonnes = p->LireBooleen("ElargirColonnes", Options.ElargirColonnes);
    Options.NbMaxColonnes = std::clamp(p->LireEntier("NbMaxColonnes", Options.NbMaxColonnes), 1,
                                       int32_t(kColonnesMaxImpMoyOrient));
}

void TFicheImpMoyenneOrientation::SauverOptionsMoyenneOrientation() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpMoyOrient);
    if (!p)
        return;
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    p->AjouterBooleen("AlternerCouleurFond", Options.AlternerCouleurFond);
    p->AjouterBooleen("ElargirColonnes", Options.ElargirColonnes);
    TValeur nombre;
    ConstruireValeurEntier(Options.NbMaxColonnes, nombre);
    p->Ajouter("NbMaxColonnes", nombre);
}

void TFicheImpMoyenneOrientation::SynchroniserControlesMoyenneOrientation() {
    CheckBoxAlternerCouleurFondLigne->setChecked(Options.AlternerCouleurFond);
    CheckBoxElargirColonnes->setChecked(Options.ElargirColonnes);
    ComboBoxNbMaxColParPage->clear();
    for (uint32_t i = 1; i <= kColonnesMaxImpMoyOrient; ++i)
        ComboBoxNbMaxColParPage->addItem(QString::number(i));
    ComboBoxNbMaxColParPage->setCurrentIndex(Options.NbMaxColonnes - 1);
}

void TFicheImpMoyenneOrientation::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 495, 460, TraduireCle("EcnImpMoyenneOrientationTitreFenetre"));
    ChargerOptionsMoyenneOrientation();
    GroupBoxOptionDeListe->setTitle(AnsiToQString(" " + TraduireCle("EcnImpNotesSaisieLblGBoxOptionDeListe") + " "));
    LabelComboBoxGestionColonnes->setText(AnsiToQString(TraduireCle("EcnImpNotesSaisieLblNbMaxColParPage")));
    CheckBoxAlternerCouleurFondLigne->setText(AnsiToQString(TraduireCle("EcnImpNotesSaisieLblCBoxAlternerCouleurFondLigne")));
    CheckBoxElargirColonnes->setText(AnsiToQString(TraduireCle("EcnImpNotesSaisieLblCBoxElargirCol")));
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxOptionDeListe);
    SynchroniserControlesMoyenneOrientation();
}

void TFicheImpMoyenneOrientation::FormClose() {
    SauverOptionsMoyenneOrientation();
}

void TFicheImpMoyenneOrientation::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpMoyenneOrientationTitre"));
}

void TFicheImpMoyenneOrientation::QRVCLImprimante1ClickButton(uint32_t bouton) {
    RepondreBoutonImpression(*this, bouton);
}

bool TFicheImpMoyenneOrientation::PlanDuRapport() {
    const TQRVCLReport& r = QRVCLReport1;
    return CalculerColonnesMoyenneOrientation(r.LargeurCorps, r.HauteurLigne, r.LargeurChiffre,
                                              ModeNiveauMoyenneOrientation, source_.Matieres.size(), Options, Plan);
}

bool TFicheImpMoyenneOrientation::Imprimer(bool apercu) {
    noirEtBlanc_ = QRVCLImprimante1->ImprimerNoirEtBlanc();
    // the screen's rows as they stand now
    if (lire_)
        source_ = lire_();
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpMoyenneOrientationTitre");
    p.LignesFixes = 0;
    p.LignesParPageMin = kLignesEnteteImpMoyOrient + 1;
    p.LargeurSuffisante = [this] { return PlanDuRapport(); };
    p.CleDocumentVide = "TvlRepImpressionAucuneDonneeNaEteSaisie";
    p.Remplir = [this](uint32_t parPage) {
        if (!PlanDuRapport())
            return;
        lignes_.Verser(LignesImpMoyenneOrientation(source_, Plan.ColonnesParPage, parPage, Options.AlternerCouleurFond,
                                                   CouleurAlternanceLignes(true, Configuration.CouleurAlternance)));
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- the page band ---------------------------------------------------------------------------------

void TFicheImpMoyenneOrientation::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0)
        return;
    const auto colonne = [this](int genre) {
        return [this, genre](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
            DessinerCellule(genre, 0, b, ligne, etat, c, rect);
        };
    };
    bande->AjouterColonne(0, 255, 10 * Plan.Nom, colonne(kColNomImpMoyOrient));
    if (ModeNiveauMoyenneOrientation)
        bande->AjouterColonne(0, 255, 10 * Plan.Classe, colonne(kColClasseImpMoyOrient));
    bande->AjouterColonne(0, 255, 10 * Plan.Voeu, colonne(kColVoeuImpMoyOrient));
    bande->AjouterColonne(0, 255, 10 * Plan.Moyenne, colonne(kColMoyenneImpMoyOrient));
    for (uint32_t i = 1; i <= Plan.ColonnesParPage; ++i)
        bande->AjouterColonneIndicee(
            0, 255, 10 * Plan.Matiere,
            [this](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect, int32_t k) {
                DessinerCellule(kColMatiereImpMoyOrient, k, b, ligne, etat, c, rect);
            },
            int32_t(i));
}

bool TFicheImpMoyenneOrientation::QRVCLReport1Lire(uint32_t ligne) {
    return lignes_.Lire(ligne);
}

void TFicheImpMoyenneOrientation::DessinerCellule(int colonne, int32_t indice, TQRVCLBande& b, int32_t ligne,
                                                  const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    if (!etat.LigneLue || !lignes_.Existe())
        return;
    const LigneImpMoyenneOrientation& l = lignes_.Courante();
    const TColor fond = TColor(l.CouleurFond);
    const uint16_t gauche = DT_LEFT | DT_VCENTER | DT_SINGLELINE, centre = DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                   droite = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    const auto titre = [&](const std::string& t) {
        b.DessinerCellule(c, rect, t, centre, kQuatreBordsImpMoyOrient, TColor(kArgentImpMoyOrient), fsBold, clBlack, true);
    };
    // a white face leaning over the column, its text written upward one size smaller
    const auto oblique = [&](std::string t) {
        b.DessinerFaceBarre3D(c, rect, kProfondeurImpMoyOrient, kAngleImpMoyOrient, false, ligne, clWhite);
        const int32_t taille = c.Font.Size();
        c.Font.SetSize(std::max(1, taille - 1));
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        TQRVCLBande::TronquerTexte(t, c, rect, ".", int32_t(std::floor(6.5 * rect.Height())));
        TQRVCLBande::EcrireTexteVertical(c, rect, t, 90 - kAngleImpMoyOrient, 0);
        c.Font.SetSize(taille);
    };
    switch (colonne) {
    case kColNomImpMoyOrient:
        if (l.Genre == kTitreImpMoyOrient) {
            TRect r = rect;
            b.CalculerPositionColonnes(r, 1, ModeNiveauMoyenneOrientation ? 3 : 2);
            b.CalculerPositionLignes(r, ligne, ligne + 2);
            // several lines, neither shortened nor filled nor framed
            b.DefinirPoliceCellule(c, clBlack, fsBold);
            b.EcrireTexteCellule(c, r, l.Eleve.Texte(), DT_LEFT | DT_WORDBREAK, false, "");
        } else if (l.Genre == kTitresColonnesImpMoyOrient) {
            const size_t eleves = source_.Eleves.size();
            titre(eleves > 0 ? std::to_string(eleves) + " " + TraduireCle("EcnAffListeOrientationEleves")
                             : TraduireCle("EcnAffListeOrientationEleve"));
        } else if (l.Genre == kEleveImpMoyOrient) {
            b.DessinerCellule(c, rect, l.Eleve.Texte(), gauche, kQuatreBordsImpMoyOrient, fond, fsBold, clBlack, true);
        }
        return;
    case kColClasseImpMoyOrient:
    case kColVoeuImpMoyOrient:
        if (l.Genre == kTitresColonnesImpMoyOrient)
            titre(TraduireCle(colonne == kColClasseImpMoyOrient ? "TvlConstClasse" : "EcnAffMoyenneOrientationOrientation"));
        else if (l.Genre == kEleveImpMoyOrient)
            b.DessinerCellule(c, rect, colonne == kColClasseImpMoyOrient ? l.Classe.Texte() : l.Voeu.Texte(), droite,
                              kQuatreBordsImpMoyOrient, fond, 0, clBlack, true);
        return;
    case kColMoyenneImpMoyOrient:
        if (l.Genre == kMatieresImpMoyOrient)
            oblique(TraduireCle("EcnImpMoyenneOrientationMoyenneGenerale"));
        else if (l.Genre == kEleveImpMoyOrient)
            b.DessinerCellule(c, rect, l.MoyenneGenerale.Texte(), droite, kQuatreBordsImpMoyOrient, fond, fsBold, clBlack,
                              true);
        return;
    default: {
        if (indice < 1)
            return;
        const size_t i = size_t(indice);
        if (l.Genre == kMatieresImpMoyOrient && i <= l.NombreMatieres) {
            oblique(MoyennesOrientationNomMatiere(l.Matieres[i - 1]).Chaine);
        } else if (l.Genre == kTitresColonnesImpMoyOrient && i <= l.NombreMatieres) {
            b.DessinerCellule(c, rect, "", centre, kQuatreBordsImpMoyOrient, clWhite, 0, clBlack, false);
            // whitened in black and white
            const uint32_t couleur = noirEtBlanc_ ? kBlancImpMoyOrient : MoyennesOrientationNomMatiere(l.Matieres[i - 1]).Couleur;
            TRect dedans = rect;
            const int32_t marge = int32_t(rect.Height() / 7);
            dedans.Left += marge, dedans.Right -= marge, dedans.Top += marge, dedans.Bottom -= marge;
            b.RemplirFondCellule(c, dedans, TColor(couleur), false);
        } else if (l.Genre == kEleveImpMoyOrient && i <= l.NombreMoyennes) {
            b.DessinerCellule(c, rect, l.Moyennes[i - 1].Texte(), droite, kQuatreBordsImpMoyOrient, fond, 0, clBlack, true);
        }
        return;
    }
    }
}

// ---- entry points ----------------------------------------------------------------------------------

bool LancerImpMoyenneOrientation(bool requeteSeule) {
    if (!MoyennesOrientationOuvertes)
        return false;
    if (requeteSeule)
        return true;
    return OuvrirFicheImpression<TFicheImpMoyenneOrientation>(
        std::function<SourceImpMoyenneOrientation()>(SourceEcranMoyenneOrientation));
}

void InitialiserImpMoyenneOrientation() {
    RegistreCoquille().AjouterRepondeurImpression("ImpMoyenneOrientation", LancerImpMoyenneOrientation);
}

void FinaliserImpMoyenneOrientation() {
    if (ouverteImpMoyOrient)
        ouverteImpMoyOrient->Close();
}

} // namespace tvl
