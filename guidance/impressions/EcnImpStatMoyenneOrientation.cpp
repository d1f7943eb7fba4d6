#include "guidance/impressions/EcnImpStatMoyenneOrientation.h"

#include <algorithm>

#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsImpStatMoy = "impStatMoyenneOrientation";
constexpr uint8_t kQuatreBordsImpStatMoy = bcHaut | bcDroite | bcBas | bcGauche;
constexpr TColor kRoseImpStatMoy = TColor(0x00DFBFFF), kArgentImpStatMoy = TColor(0x00C0C0C0);

TFicheImpStatMoyenneOrientation* ouverteImpStatMoy = nullptr;

// The rows of one print: the page of orientations shown and the rows per page.
class RemplissageImpStatMoy {
public:
    RemplissageImpStatMoy(const SourceImpStatMoyenneOrientation& s, uint32_t parPage) : s_(s), parPage_(parPage) {}

    std::vector<LigneImpStatMoyenneOrientation> Remplir() {
        const size_t g = s_.Orientations.size();
        premiere_ = 0;
        while (premiere_ < g) {
            parPageOrientations_ = std::min<size_t>(kOrientationsParPageImpStatMoy, g - premiere_);
            utilisees_ = uint32_t(3 * parPageOrientations_ + 1);
            AjouterTitres();
            AjouterEntetes();
            AjouterNotes();
            premiere_ += parPageOrientations_;
            if (premiere_ < g)
                CompleterPage();
        }
        return std::move(v_);
    }

private:
    LigneImpStatMoyenneOrientation& Ajouter(uint8_t genre, const std::string& libelle = {}) {
        LigneImpStatMoyenneOrientation l{};
        l.ColonnesUtilisees = utilisees_;
        l.Genre = genre;
        l.Libelle.Affecter(libelle);
        v_.push_back(l);
        return v_.back();
    }
    void AjouterVide() { Ajouter(kVideImpStatMoy); }
    void CompleterPage() {
        while (v_.size() % parPage_ != 0)
            AjouterVide();
    }
    void AjouterTitres() {
        const std::string titre = s_.Ordonnee == 0   ? TraduireCle("EcnAffStatMoyenneOrientationMoyenneParMatiere")
                                  : s_.Ordonnee == 1 ? TraduireCle("EcnAffStatMoyenneOrientationMoyenneParClasse")
                                                     : std::string();
        Ajouter(kTitrePageImpStatMoy, titre);
        AjouterVide();
        Ajouter(kEtapeImpStatMoy, s_.TexteEtape);
        AjouterVide();
        Ajouter(kNiveauImpStatMoy, TraduireCle("EcnImpStatMoyenneOrientationNiveau") + " " + s_.Niveau);
        AjouterVide();
    }
    void AjouterEntetes() {
        LigneImpStatMoyenneOrientation& o = Ajouter(kOrientationImpStatMoy, s_.TexteOrdonnee);
        for (size_t k = 0; k < parPageOrientations_; ++k)
            o.Cellules[3 * k].Affecter(s_.Orientations[premiere_ + k]);
        AjouterVide();
        LigneImpStatMoyenneOrientation& m = Ajouter(kMoyenneImpStatMoy);
        for (size_t k = 0; k < parPageOrientations_; ++k) {
            m.Cellules[3 * k].Affecter("-");
            m.Cellules[3 * k + 1].Affecter("M");
            m.Cellules[3 * k + 2].Affecter("+");
        }
        AjouterVide();
    }
    void AjouterValeurs(LigneImpStatMoyenneOrientation& l, const LigneStatMoyennes& r) {
        const auto texte = [](const std::vector<TNote>& v, size_t i) {
            return i < v.size() ? NoteEnTexte(v[i], false, false) : std::string();
        };
        for (size_t k = 0; k < parPageOrientations_; ++k) {
            const size_t o = premiere_ + k;
            l.Cellules[3 * k].Affecter(texte(r.Basse, o));
            l.Cellules[3 * k + 1].Affecter(texte(r.Moyenne, o));
            l.Cellules[3 * k + 2].Affecter(texte(r.Haute, o));
        }
    }
    // A page just filled starts with the headers; a row never starts with `m` rows or fewer left.
    void VerifierPage(uint32_t m) {
        if (v_.size() % parPage_ == 0) {
            AjouterTitres();
            AjouterEntetes();
        }
        if (v_.size() % parPage_ + m >= parPage_) {
            CompleterPage();
            AjouterTitres();
            AjouterEntetes();
        }
    }
    void AjouterNotes() {
        for (const LigneStatMoyennes& r : s_.Lignes) {
            VerifierPage(4);
            AjouterValeurs(Ajouter(kNoteImpStatMoy, r.Nom), r);
            AjouterVide();
        }
        AjouterValeurs(Ajouter(kMoyenneGeneraleImpStatMoy, TraduireCle("EcnAffStatMoyenneOrientationMoyenneGenerale")),
                       s_.Generale);
        AjouterVide();
    }

    const SourceImpStatMoyenneOrientation& s_;
    const uint32_t parPage_;
    size_t premiere_ = 0, parPageOrientations_ = 0;
    uint32_t utilisees_ = 1;
    std::vector<LigneImpStatMoyenneOrientation> v_;
};

} // namespace

std::vector<LigneImpStatMoyenneOrientation> LignesImpStatMoyenneOrientation(const SourceImpStatMoyenneOrientation& source,
                                                                             uint32_t parPage) {
    // fewer rows a page than the headers and a note row would append the headers without end
    if (parPage < kLignesParPageMinImpStatMoy)
        return {};
    return RemplissageImpStatMoy(source, parPage).Remplir();
}

// ---- form ------------------------------------------------------------------------------------------

TFicheImpStatMoyenneOrientation::TFicheImpStatMoyenneOrientation(std::function<SourceImpStatMoyenneOrientation()> source,
                                                                 QWidget* owner)
    : TForm(owner), lire_(std::move(source)) {
    setObjectName("FicheImpStatMoyenneOrientation");
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.SansOptionsDeListe = true});
    RelierFicheImpression(this);
    if (lire_)
        source_ = lire_();
    ouverteImpStatMoy = this;
}

TFicheImpStatMoyenneOrientation::~TFicheImpStatMoyenneOrientation() {
    if (ouverteImpStatMoy == this)
        ouverteImpStatMoy = nullptr;
}

void TFicheImpStatMoyenneOrientation::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 501, 363,
                            TraduireCle("EcnImpStatMoyenneOrientationImpressionMoyenneParOrientation"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsImpStatMoy);
}

void TFicheImpStatMoyenneOrientation::FormClose() {
    SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpStatMoy);
}

void TFicheImpStatMoyenneOrientation::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, false, "");
}

void TFicheImpStatMoyenneOrientation::QRVCLImprimante1ClickButton(uint32_t bouton) {
    RepondreBoutonImpression(*this, bouton);
}

bool TFicheImpStatMoyenneOrientation::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpStatMoyenneOrientationMoyenneOrientation");
    p.LignesFixes = 0;
    p.LignesParPageMin = kLignesParPageMinImpStatMoy;
    p.CleDocumentVide = "TvlRepImpressionAucuneDonneeNaEteSaisie";
    p.SansPatience = true;
    p.Remplir = [this](uint32_t parPage) {
        // the view's figures as they stand now
        if (lire_)
            source_ = lire_();
        lignes_.Verser(LignesImpStatMoyenneOrientation(source_, parPage));
    };
    QRVCLReport1.LignesFixes = 0;
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// ---- the page band ---------------------------------------------------------------------------------

void TFicheImpStatMoyenneOrientation::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const TQRVCLReport& r = QRVCLReport1;
    const double w = (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10;
    for (int c = 0; c <= kValeursImpStatMoyOrientation; ++c)
        bande->AjouterColonne(0, 255, c == 0 ? 0.165 * w : 0.045 * w,
                              [this, c](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& cv, TRect& rect) {
                                  DessinerCellule(c, b, ligne, etat, cv, rect);
                              });
}

bool TFicheImpStatMoyenneOrientation::QRVCLReport1Lire(uint32_t ligne) {
    return lignes_.Lire(ligne);
}

void TFicheImpStatMoyenneOrientation::DessinerCellule(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat,
                                                      TCanvas& c, TRect& rect) {
    if (!etat.LigneLue || !lignes_.Existe())
        return;
    const LigneImpStatMoyenneOrientation& l = lignes_.Courante();
    if (l.Genre == kVideImpStatMoy)
        return;
    const int32_t taille = QRVCLReport1.Font.Size();
    // the rectangle over the rows given, the text lowered by a part of its height
    const auto dessiner = [&](TRect r, int32_t lignes, const std::string& texte, TColor fond, bool fondVu, bool gras,
                              int32_t plus, int32_t abaisser, bool bords) {
        if (lignes > 0)
            b.CalculerPositionLignes(r, ligne, ligne + lignes);
        if (fondVu)
            b.RemplirFondCellule(c, r, fond, true);
        c.Font.SetSize(taille + plus);
        b.DefinirPoliceCellule(c, clBlack, gras ? TFontStyles(fsBold) : TFontStyles(0));
        TRect t = r;
        if (abaisser > 0)
            t.Top += (r.Bottom - r.Top) / abaisser;
        b.EcrireTexteCellule(c, t, texte, uint16_t(DT_CENTER | DT_SINGLELINE | (abaisser > 0 ? DT_TOP : DT_VCENTER)), false, "");
        if (bords)
            TQRVCLBande::TracerBordsCellule(c, r, kQuatreBordsImpStatMoy, clBlack);
        c.Font.SetSize(taille);
    };
    if (colonne == 0) {
        const std::string texte = l.Libelle.Texte();
        TRect r = rect;
        switch (l.Genre) {
        case kTitrePageImpStatMoy:
            b.CalculerPositionColonnes(r, 1, kValeursImpStatMoyOrientation + 1);
            return dessiner(r, 1, texte, clWhite, false, true, 6, 0, false);
        case kEtapeImpStatMoy:
            b.CalculerPositionColonnes(r, 1, kValeursImpStatMoyOrientation + 1);
            return dessiner(r, 0, texte, clWhite, false, true, 2, 0, false);
        case kNiveauImpStatMoy: return dessiner(r, 1, texte, clWhite, false, true, 3, 0, false);
        case kOrientationImpStatMoy: return dessiner(r, 3, texte, kArgentImpStatMoy, true, true, 3, 3, true);
        case kNoteImpStatMoy: return dessiner(r, 1, texte, kArgentImpStatMoy, true, true, 1, 4, true);
        case kMoyenneGeneraleImpStatMoy: return dessiner(r, 1, texte, kRoseImpStatMoy, true, true, 1, 4, true);
        default: return;
        }
    }
    const int32_t reportColonne = colonne + 1;
    const std::string texte = l.Cellules[size_t(colonne - 1)].Texte();
    TRect r = rect;
    switch (l.Genre) {
    case kOrientationImpStatMoy:
        if (texte.empty())
            return;
        b.CalculerPositionColonnes(r, reportColonne, std::min<int32_t>(reportColonne + 2, kValeursImpStatMoyOrientation + 1));
        return dessiner(r, 1, texte, kArgentImpStatMoy, true, true, 2, 4, true);
    case kMoyenneImpStatMoy:
        if (l.ColonnesUtilisees < uint32_t(reportColonne))
            return;
        return dessiner(r, 1, texte, kArgentImpStatMoy, true, true, 2, 4, true);
    case kNoteImpStatMoy:
        if (l.ColonnesUtilisees < uint32_t(reportColonne))
            return;
        return dessiner(r, 1, texte, clWhite, true, false, 0, 4, true);
    case kMoyenneGeneraleImpStatMoy:
        if (l.ColonnesUtilisees < uint32_t(reportColonne))
            return;
        return dessiner(r, 1, texte, kRoseImpStatMoy, true, true, 0, 4, true);
    default: return;
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpStatMoyenneOrientation() {
    // the print command asks the averages by orientation while they are the statistics host's view
    RegistreCoquille().AjouterRepondeurImpression("ImpStatMoyenneOrientation", LancerImpStatMoyenneOrientation);
}

void FinaliserImpStatMoyenneOrientation() {
    if (ouverteImpStatMoy)
        ouverteImpStatMoy->Close();
}

} // namespace tvl
