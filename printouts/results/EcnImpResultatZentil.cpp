/*
 * Prints the Zentil statistics table on top of the class averages form, replacing that form's page
 * plan, lines and columns with its own. A pass starts by resetting the page plan; tables are then
 * built into that shared plan while their lines go to the print document. The report reads those
 * lines back and asks for columns page by page, so the column callback and the painter depend on
 * what the last pass left behind. The launcher either opens the form or just answers whether
 * printing is possible.
 */
#include "printouts/results/EcnImpResultatZentil.h"

#include <algorithm>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "basefile/FichiersAnnexes.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/results/EcnImpResultatProfesseurMoyenne.h"
#include "printouts/results/OutilsImpResultats.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/notes/TableauResultats.h"

namespace tvl {

namespace {

using namespace vcl;

constexpr const char* kCleImpZentil = "impResultatZentil";
constexpr uint8_t kTousBordsImpZentil = bcGauche | bcBas | bcDroite | bcHaut;
constexpr uint32_t kArgentImpZentil = 0x00C0C0C0;

// The three average columns share one kind and are told apart by their index: 1 general, 2
// simulated, 3 Zentil. For subject columns the index is instead the zero-based position on the
// page.
enum : int { kColLibelleZentil = 1, kColMoyenneZentil = 2, kColMatiereZentil = 3 };


// Starts from the averages request read from the screen, then forces the two fields that set this
// table apart: Zentil on, ranking off.
DemandeImpMoyennes DemandeZentilEcran() {
    DemandeImpMoyennes d = DemandeMoyennesEcran(false);
    d.Zentil = true;
    d.Classement = false;
    return d;
}

} // namespace

TFicheImpResultatZentil::TFicheImpResultatZentil(QWidget* owner) : TFicheImpResultatMoyennes(DemandeZentilEcran(), owner) {
    setObjectName("FicheImpResultatZentil");
}

// Usable width is the page width less both margins. The digit width is raised to at least 1.0, so
// a zero measure does not reach the column calculation.
MesuresZentil TFicheImpResultatZentil::MesuresZentilImp() const {
    const TQRVCLReport& r = QRVCLReport1;
    return {r.PageWidth() - r.LeftMargin() - r.RightMargin(), std::max(1.0, r.LargeurChiffre), r.HauteurLigne};
}

// The plan is emptied here and not in AjouterTableau, which lets several tables of one pass build
// on the same plan. Resetting it later would lose the pages already planned.
void TFicheImpResultatZentil::CommencerPassage(uint32_t lignesParPage) {
    PlanZentilImp = {};
    PlanZentilImp.LignesParPage = int32_t(lignesParPage);
    PlanZentilImp.IndexMaxColonnes = Options.IndexNombreColonnes;
    // le sous-titre suit le calcul de la page au moment de l'impression
    QRVCLImprimante1->SetA_TitrePrecisPage(
        TraduireCle(AdministrationEcrans.ModeZentil() == 1 ? "EcnAffResultatZentilCalculNiveau" : "EcnAffResultatZentilCalculEtab"));
}

// Runs the same calculation with the same inputs as AjouterTableau, keeping just the verdict, so
// the answer matches the widths the tables will be given.
bool TFicheImpResultatZentil::ColonnesTiennent() const {
    InfosColonnesZentil infos;
    bool tient = true;
    ZentilCalculerInfosColonnes(MesuresZentilImp(), infos, MoyenneGeneraleImprimee(), tient);
    return tient;
}

void TFicheImpResultatZentil::AjouterTableau(const std::vector<uint32_t>& ressources) {
    InfosColonnesZentil infos;
    bool tient = true;
    ZentilCalculerInfosColonnes(MesuresZentilImp(), infos, MoyenneGeneraleImprimee(), tient);
    OptionsZentil o;
    o.Alterner = Options.AlternerCouleurFond;
    o.Elargir = Options.ElargirColonnes;
    o.Comparatif = Comparatif;
    o.MoyenneGenerale = MoyenneGeneraleImprimee();
    // Teacher names are dropped in comparative mode whatever the option says; PeindreZentil
    // applies the same condition before drawing them.
    o.NomsProfesseurs = Options.NomsProfesseurs && !Comparatif;
    o.NoirEtBlanc = noirEtBlanc_;
    o.CouleurAlternee = Demande.Options.CouleurAlternee;
    o.Periode = TextePeriodeImpResultats();
    o.SousServices = Demande.SousServices;
    // The class name comes from the first resource. In comparative mode, or with an empty list, it
    // stays at its default.
    if (!Comparatif && !ressources.empty()) LireNomClasse(ressources.front(), o.Classe);
    std::vector<TLigneTableauZentil> lignes;
    ZentilConstruireTableau(PlanZentilImp, infos, MesuresZentilImp(), o, lignes);
    lignesZentil_.Verser(lignes);
}

bool TFicheImpResultatZentil::QRVCLReport1Lire(uint32_t ligne) { return lignesZentil_.Lire(ligne); }

// Pages count from 1 while the plan is indexed from 0. A page outside the plan ends up with no
// columns, since the old ones are released before the test.
void TFicheImpResultatZentil::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const uint32_t page = QRVCLReport1.PageEnCours;
    if (page == 0 || page > PlanZentilImp.Infos.size()) return;
    const InfosColonnesZentil& info = PlanZentilImp.Infos[page - 1];
    // The indices are captured by value because painting happens after this method has returned.
    auto peintre = [this](int genre, int32_t indice) {
        return [this, genre, indice](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
            if (etat.LigneLue && lignesZentil_.Existe()) PeindreZentil(genre, indice, b, ligne, canvas, rect);
        };
    };
    // Fixed widths are consumed in call order, so the declarations below must keep the order of
    // the plan. With the general average printed, the four columns take widths 0 to 3; without it,
    // label, simulated and Zentil take 0 to 2. A list that is too short falls back to the subject
    // width.
    size_t fixe = 0;
    auto largeur = [&] { return double(fixe < info.LargeursFixes.size() ? info.LargeursFixes[fixe++] : info.LargeurMatiere); };
    bande->AjouterColonne(0, 255, largeur(), peintre(kColLibelleZentil, 0));
    if (MoyenneGeneraleImprimee()) bande->AjouterColonne(0, 255, largeur(), peintre(kColMoyenneZentil, 1));
    bande->AjouterColonne(0, 255, largeur(), peintre(kColMoyenneZentil, 2));
    bande->AjouterColonne(0, 255, largeur(), peintre(kColMoyenneZentil, 3));
    for (size_t i = 0; i < info.Colonnes.size(); ++i) bande->AjouterColonne(0, 255, info.LargeurMatiere, peintre(kColMatiereZentil, int32_t(i)));
    if (ColonnesDeclarees.size() < page) ColonnesDeclarees.resize(page, 0);
    ColonnesDeclarees[page - 1] = uint32_t(info.Colonnes.size());
}

// Draws one cell according to column kind, then line kind. An empty line draws nothing, which
// leaves room for content spilling over from neighbouring lines.
void TFicheImpResultatZentil::PeindreZentil(int genre, int32_t indice, TQRVCLBande& b, int32_t ligne, TCanvas& c, const TRect& rect) {
    const TLigneTableauZentil& l = lignesZentil_.Courante();
    if (l.Genre == kZentilVide) return;
    const int32_t taille = QRVCLReport1.Font.Size();
    // Sizes are relative to the report font: at 10, labels up to the period line use 9, other
    // cells 8, and teacher names further down 7.
    PoliceCelluleImp police(c, taille - (genre == kColLibelleZentil && l.Genre <= kZentilPeriode ? 1 : 2));
    const uint16_t gauche = DT_LEFT | DT_VCENTER | DT_SINGLELINE, milieu = DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                   droite = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    const auto encre = [this](uint32_t x) { return TColor(noirEtBlanc_ ? 0 : x); };
    // In black and white, backgrounds turn white except silver, which is kept so that heading
    // cells still stand out.
    const auto fond = [this](uint32_t x) { return TColor(noirEtBlanc_ && x != kArgentImpZentil ? 0x00FFFFFF : x); };
    const double h = rect.Height();
    // The text is taken by value because it is shortened to fit. Its length limit follows the line
    // height: 6.9 with a height of 40 gives 276.
    auto oblique = [&](const TRect& r, std::string texte, TColor face, TColor couleur, TFontStyles style, double longueur) {
        b.DessinerFaceBarre3D(c, r, 6, 27.0, false, ligne, face);
        b.DefinirPoliceCellule(c, couleur, style);
        TQRVCLBande::TronquerTexte(texte, c, r, ".", int32_t(std::floor(longueur * h)));
        TQRVCLBande::EcrireTexteVertical(c, r, texte, 63, 0);
    };
    switch (genre) {
    case kColLibelleZentil: {
        const std::string t = l.Libelle.Texte();
        TRect r = rect;
        switch (l.Genre) {
        case kZentilTitre:
            r.Right += int32_t(std::floor(r.Width() * 0.9 / 3.5));
            b.DessinerCellule(c, r, t, gauche, 0, clWhite, fsBold, clBlack, true);
            return;
        case kZentilPeriode:
            r.Right += int32_t(std::floor(r.Width() * 0.6 / 3.5));
            // The period text wraps over four line heights by climbing three lines up, so it
            // relies on the space above being free. A width of 350 also gains 60 on the right.
            r.Top -= 3 * int32_t(h);
            b.DessinerCellule(c, r, t, DT_LEFT | DT_WORDBREAK, 0, clWhite, fsBold, clBlack, false);
            return;
        case kZentilTitresColonnes: b.DessinerCellule(c, r, t, milieu, kTousBordsImpZentil, fond(l.CouleurFond), fsBold, encre(l.CouleurTexte), true); return;
        case kZentilEleve:
            b.DessinerCellule(c, r, t, ChoixTitreMoyennes == 2 ? milieu : gauche, kTousBordsImpZentil, fond(l.CouleurFond), fsBold, clBlack, true);
            return;
        case kZentilMoyenne: b.DessinerCellule(c, r, t, gauche, bcHaut, clWhite, 0, encre(0x00FF0000), true); return;
        default: return;
        }
    }
    case kColMoyenneZentil: {
        const std::string v = indice == 1 ? l.MoyenneGenerale.Texte() : indice == 2 ? l.MoyenneSimulee.Texte() : l.MoyenneZentil.Texte();
        switch (l.Genre) {
        case kZentilPeriode: {
            const char* cle = indice == 1 ? "EcnAffResultatGroupeClasseMoyenneMoyGen" : indice == 2 ? "EcnAffResultatGroupeclasseMoyenneSimulee"
                                                                                                     : "EcnAffResultatGroupeclasseMoyenneZentil";
            oblique(rect, TraduireCle(cle), clSilver, encre(0x00FF0000), 0, 6.9);
            return;
        }
        case kZentilTitresColonnes: b.DessinerCellule(c, rect, "", milieu, kTousBordsImpZentil, fond(kArgentImpZentil), 0, clBlack, false); return;
        case kZentilEleve:
            b.DessinerCellule(c, rect, v, droite, kTousBordsImpZentil, fond(l.CouleurFond), fsBold, encre(indice == 1 ? l.CouleurMoyenneGenerale : 0), true);
            return;
        case kZentilMoyenne: b.DessinerCellule(c, rect, v, droite, kTousBordsImpZentil, fond(l.CouleurFond), fsBold, encre(0x000000FF), true); return;
        default: return;
        }
    }
    case kColMatiereZentil: {
        const size_t i = size_t(indice);
        // Guards the fixed-size cell arrays; the cast to an unsigned type makes a negative index
        // fail this test too.
        if (i >= kColonnesImpZentil) return;
        const std::string t = l.Cellules[i].Texte();
        TFontStyles style = 0;
        if (l.StylesCellules[i] & 1) style |= fsBold;
        if (l.StylesCellules[i] & 2) style |= fsItalic;
        const TColor couleur = encre(l.CouleursTexteCellules[i]);
        switch (l.Genre) {
        case kZentilPeriode: {
            oblique(rect, t, fond(l.CouleursFondCellules[i]), couleur, style, 6.3);
            std::string nom = l.Professeurs[i].Texte();
            if (!Comparatif && !nom.empty()) {
                PoliceCelluleImp petite(c, taille - 3);
                // The name is a second slanted text in the same cell, moved right by a third of
                // the width so that it sits beside the subject.
                TRect r = rect;
                r.Left += r.Width() / 3;
                b.DefinirPoliceCellule(c, clBlack, 0);
                TQRVCLBande::TronquerTexte(nom, c, r, ".", int32_t(std::floor(6.25 * h)));
                TQRVCLBande::EcrireTexteVertical(c, r, nom, 63, 0);
            }
            return;
        }
        case kZentilTitresColonnes: {
            if (noirEtBlanc_) {
                b.DessinerCellule(c, rect, t, milieu, kTousBordsImpZentil, clWhite, style, clBlack, true);
                return;
            }
            // The grey cell goes down first and the coloured one on top, inset by a seventh of the
            // line height: 6 on each side for a height of 42. The reverse order would hide the
            // colour.
            b.DessinerCellule(c, rect, "", milieu, kTousBordsImpZentil, clSilver, 0, clBlack, false);
            TRect dedans = rect;
            const int32_t marge = int32_t(h / 7);
            dedans.Left += marge, dedans.Right -= marge, dedans.Top += marge, dedans.Bottom -= marge;
            b.DessinerCellule(c, dedans, t, milieu, 0, TColor(l.CouleursFondCellules[i]), style, couleur, true);
            if (i == 0) b.TracerAreteOblique(c, rect, 6, 27.0, false, ligne, false);
            return;
        }
        case kZentilEleve:
            b.DessinerCellule(c, rect, t, t == "-" ? milieu : droite, kTousBordsImpZentil, fond(l.CouleursFondCellules[i]), style, couleur, true);
            if (i == 0 && !noirEtBlanc_) TQRVCLBande::TracerTraitVertical(c, rect);
            return;
        default: return;
        }
    }
    default: return;
    }
}

// A query stops before the form is created, so it can be asked without opening anything.
bool LancerImpResultatZentil(bool requeteSeule) {
    if (!EtatTableauMoyennesCourant || !ZentilAffiche) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpResultatZentil>();
}

void InitialiserImpResultatZentil() { InscrireImpressionEcran(kCleImpZentil, LancerImpResultatZentil); }
void FinaliserImpResultatZentil() { DesinscrireImpressionEcran(kCleImpZentil); }

} // namespace tvl
