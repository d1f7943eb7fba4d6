/*
 * Prints the teachers' absences shown on screen, from a copy taken when the print command opens
 * the form. DemandeListeAbsenceProf copies the rows, period and total, and the form keeps them in
 * a const member, so later sorting or filtering on screen leaves the printout alone. For a pass,
 * Imprimer has Remplir turn that copy into lignes_ plus one total line. QRVCLReport1Lire then
 * picks the current line, which DessinerCellule paints cell by cell. A file-level pointer to the
 * open form lets the shutdown function close it.
 */
#include "printouts/lists/EcnImpListeAbsenceProf.h"

#include <array>

#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/temps/DureesPlaces.h"
#include "timetable/LignesAbsencesProfesseurs.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr char kCleImpListeAbsenceProf[] = "impListeAbsenceProf";
constexpr uint32_t kLignesFixesImpListeAbsenceProf = 2;
constexpr uint8_t kQuatreBords = 15;
// Relative widths adding up to 800, in the order of the titles below and of the column numbers 1
// to 5 in DessinerCellule. The three must be changed together.
constexpr std::array<double, 5> kLargeursImpListeAbsenceProf = {200, 250, 200, 50, 100};
constexpr const char* kTitresImpListeAbsenceProf[] = {"EcnAffListeAbsenceProfNom", "EcnAffListeAbsenceProfAbsent",
                                                      "EcnAffListeAbsenceProfMotif", "EcnAffListeAbsenceProfStatut",
                                                      "EcnAffListeAbsenceProfCours"};
constexpr TColor kFondTotal = 0x00F0E1FF;

TFicheImpListeAbsenceProf* OuverteEcnImpListeAbsenceProf = nullptr;

// Zero places give an empty text, so an absence that costs no lesson leaves its cell blank instead
// of showing a zero duration.
std::string DureeImpListeAbsenceProf(uint32_t places) {
    std::string t;
    if (places) FormaterDureeDePlaces(int32_t(places), t);
    return t;
}

} // namespace

// The blank counts towards the first cut: a 30-character name keeps it, while a 31-character name
// loses it and the first name follows directly, with 16 characters left for it.
std::string NomImpListeAbsenceProf(const std::string& nom, const std::string& prenom) {
    std::string t = (nom + " ").substr(0, 31);
    t += prenom;
    return t.substr(0, 47);
}

DemandeImpListeAbsenceProf DemandeListeAbsenceProf() {
    DemandeImpListeAbsenceProf d;
    d.LignesTable = NombreLignesAbsencesProfesseurs();
    // Screen rows are numbered from 1. A row for which the screen returns no line is skipped, so
    // Montrees may hold fewer entries than the count.
    for (uint32_t i = 1; i <= NombreLignesAffichees(); ++i)
        if (const LigneAbsenceProfesseur* l = LigneAfficheeAbsences(int(i)))
            d.Montrees.push_back({l->Professeur, l->Motif, l->Periode, l->DureeCours});
    d.DureeTotale = DureeTotaleAbsencesProfesseurs();
    d.Periode = LibellePeriodeAbsencesProfesseurs();
    return d;
}

TFicheImpListeAbsenceProf::TFicheImpListeAbsenceProf(QWidget* owner) : TFicheImpListeAbsenceProf(DemandeListeAbsenceProf(), owner) {}

TFicheImpListeAbsenceProf::TFicheImpListeAbsenceProf(DemandeImpListeAbsenceProf demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpListeAbsenceProf");
    QRVCLReport1.LignesFixes = kLignesFixesImpListeAbsenceProf;
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {});
    RelierFicheImpression(this);
    // The test is on the rows of the whole period, not on Montrees. If a filter hides every
    // absence, Erreur stays empty and the printout holds the total line alone.
    if (Demande.LignesTable == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpListeAbsenceProf = this;
}

TFicheImpListeAbsenceProf::~TFicheImpListeAbsenceProf() {
    // The pointer is cleared only if it still designates this form, since a form created later may
    // have taken its place.
    if (OuverteEcnImpListeAbsenceProf == this) OuverteEcnImpListeAbsenceProf = nullptr;
}

void TFicheImpListeAbsenceProf::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 494, 361, TraduireCle("EcnImpListeAbsenceProfTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kCleImpListeAbsenceProf);
}

void TFicheImpListeAbsenceProf::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kCleImpListeAbsenceProf); }

void TFicheImpListeAbsenceProf::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpListeAbsenceProfTitrePage"));
}

void TFicheImpListeAbsenceProf::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpListeAbsenceProf::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpListeAbsenceProfTitrePage");
    p.LignesFixes = kLignesFixesImpListeAbsenceProf;
    p.Remplir = [this](uint32_t) { Remplir(); };
    // The black and white choice is read once before the pass, so that the motive and status cells
    // of one printout agree with each other.
    noirEtBlanc_ = QRVCLImprimante1->ImprimerNoirEtBlanc();
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpListeAbsenceProf::Remplir() {
    for (const AbsenceMontree& a : Demande.Montrees) {
        LigneImpListeAbsenceProf& l = lignes_.Nouvelle();
        // White is the default for an absence without a motive or whose motive record is not
        // found; the lookup below replaces it. A teacher who is not found leaves the name
        // unassigned, but the line is still printed.
        l.CouleurMotif = clWhite;
        if (const auto p = LireEnregistrement<Professeur>(a.Professeur))
            l.Professeur.Affecter(NomImpListeAbsenceProf(p->Nom.Texte(), p->Prenom.Texte()));
        l.Absence.Affecter(a.Periode);
        if (const auto m = ApercuMotifAbsenceProfesseurDe(a.Motif)) {
            l.CouleurMotif = m->Couleur;
            l.Motif.Affecter(m->Libelle);
            l.Personnel = m->Genre == kGenreMotifPersonnel;
        }
        l.Cours.Affecter(DureeImpListeAbsenceProf(a.DureeCours));
        lignes_.Ajouter();
    }
    LigneImpListeAbsenceProf& total = lignes_.Nouvelle();
    total.CouleurMotif = clWhite;
    total.Totaux = 1;
    // le total s'écrit même nul : la ligne dit qu'aucun cours n'a été manqué
    std::string duree;
    FormaterDureeDePlaces(int32_t(Demande.DureeTotale), duree);
    total.Cours.Affecter(duree);
    lignes_.Ajouter();
}

void TFicheImpListeAbsenceProf::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    // One scale applies to all five widths, so their proportions hold: the name column gets
    // 200/800, a quarter of the total, and the status column 50/800, a sixteenth.
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, kLargeursImpListeAbsenceProf);
    for (int k = 1; k <= 5; ++k)
        bande->AjouterColonne(0, 255, kLargeursImpListeAbsenceProf[size_t(k - 1)] * echelle,
                              [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& r) {
                                  DessinerCellule(k, b, ligne, etat, c, r);
                              });
}

bool TFicheImpListeAbsenceProf::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Paints column k (from 1) of a title line, an absence or the total. Cells that span several
// columns are painted by the first of them, and the columns they cover must return without
// drawing, or they would paint over the text.
void TFicheImpListeAbsenceProf::DessinerCellule(int k, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                TRect& rect) {
    if (etat.LigneTitre) {
        if (ligne == 0) {
            if (k != 1) return;
            // le bandeau de la période, une demi-ligne plus haut, sans fond ni bord
            TRect r = rect;
            b.CalculerPositionColonnes(r, 1, 5);
            r.Top -= r.Height() / 2;
            b.DefinirPoliceCellule(c, clBlack, fsBold);
            b.EcrireTexteCellule(c, r, TraduireCle("TvlConstPeriode") + " : " + Demande.Periode, DT_LEFT | DT_TOP, false, "");
            return;
        }
        b.DessinerCellule(c, rect, TraduireCle(kTitresImpListeAbsenceProf[k - 1]), DT_CENTER | DT_VCENTER, kQuatreBords,
                          clSilver, fsBold, clBlack, true);
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpListeAbsenceProf& l = lignes_.Courante();
    // On the total line column 1 paints the label over columns 1 to 4, column 5 paints the
    // duration, and columns 2 to 4 draw nothing.
    if (l.Totaux) {
        if (k == 1) {
            TRect r = rect;
            b.CalculerPositionColonnes(r, 1, 4);
            b.DessinerCellule(c, r, TraduireCle("EcnImpListeAbsenceProfTotaux") + " : ", DT_RIGHT | DT_VCENTER, kQuatreBords,
                              clSilver, fsBold, clBlack, true);
        } else if (k == 5) {
            b.DessinerCellule(c, rect, l.Cours.Texte(), DT_RIGHT | DT_VCENTER, kQuatreBords, kFondTotal, fsBold, clBlack, true);
        }
        return;
    }
    switch (k) {
    case 1:
    case 2:
        b.DessinerCellule(c, rect, (k == 1 ? l.Professeur : l.Absence).Texte(), DT_LEFT | DT_VCENTER, kQuatreBords, clWhite, 0,
                          clBlack, true);
        break;
    case 3: {
        TRect texte = rect;
        if (!noirEtBlanc_) {
            TRect carre = rect;
            carre.Right = carre.Left + rect.Height();
            // The text starts after the full square, so its left edge is taken before the square
            // is reduced to 0.75. In black and white there is no square and the text has the whole
            // cell.
            texte.Left = carre.Right;
            TQRVCLReport::ReduireRectCarreCentre(carre, 0.75);
            b.RemplirFondCellule(c, carre, TColor(l.CouleurMotif), false);
        }
        b.RemplirFondCellule(c, texte, clWhite, false);
        b.DefinirPoliceCellule(c, clBlack, 0);
        b.EcrireTexteCellule(c, texte, l.Motif.Texte(), DT_LEFT | DT_VCENTER, true, ".");
        // The borders come last and follow the full cell, so the backgrounds do not cover them and
        // the colour square and text share one frame.
        TQRVCLBande::TracerBordsCellule(c, rect, kQuatreBords, clBlack);
        break;
    }
    case 4:
        if (noirEtBlanc_) {
            b.DessinerCellule(c, rect, l.Personnel ? "P" : "A", DT_CENTER | DT_VCENTER, kQuatreBords, clWhite, 0, clBlack, false);
        } else {
            TBitmap image;
            image.SetImage(LoadResource(l.Personnel ? "MOTIF_P" : "MOTIF_A", TResourceType::Bitmap));
            const int cote = rect.Height();
            TRect carre = rect;
            // The image is a square as high as the row, centred in the cell: in a cell 50 wide and
            // 20 high it starts 15 from the left edge.
            carre.Left = rect.Left + (rect.Width() - cote) / 2;
            carre.Right = carre.Left + cote;
            QRVCLReport1.DessinerImage(c, carre, &image, clNone);
            TQRVCLBande::TracerBordsCellule(c, rect, kQuatreBords, clBlack);
        }
        break;
    default:
        b.DessinerCellule(c, rect, l.Cours.Texte(), DT_RIGHT | DT_VCENTER, kQuatreBords, clWhite, 0, clBlack, true);
        break;
    }
}

bool LancerImpListeAbsenceProf(bool requeteSeule) {
    // A query answers true without reading the screen or creating a form.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpListeAbsenceProf>(DemandeListeAbsenceProf());
}

void InitialiserImpListeAbsenceProf() { InscrireImpressionEcran(kCleImpListeAbsenceProf, LancerImpListeAbsenceProf); }

void FinaliserImpListeAbsenceProf() {
    // The form is closed before its key is withdrawn from the dispatch.
    if (OuverteEcnImpListeAbsenceProf) OuverteEcnImpListeAbsenceProf->Close();
    DesinscrireImpressionEcran(kCleImpListeAbsenceProf);
}

} // namespace tvl
