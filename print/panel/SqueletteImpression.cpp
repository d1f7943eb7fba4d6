/*
 * Runs one print pass for a line-based form and works out which records of a list screen it should
 * print. A pass lays out the page, fills the document, prepares the pages, then previews or
 * prints, and each step can end it early with a partly filled result. The screen side turns the
 * checked radio button into a list of record numbers, read from the screen's sort table or from a
 * temporary one built for "Tout". Cursors and temporary tables are handled by local guard objects,
 * so early returns need no cleanup of their own.
 */
#include "print/panel/SqueletteImpression.h"

#include <numeric>

#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "print/device/VyxPrinter.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/NetBases.h"

namespace tvl {

ResultatPassage LancerPassageImpression(vcl::TForm& fiche, TQRVCLReport& r, bool apercu, TDocumentImpression& document, const PassageImpression& p) {
    ResultatPassage resultat;
    r.TitreDocument = p.TitreDocument;
    document.Creer();
    r.LignesFixes = p.LignesFixes;
    r.SetPrinter(VyxPrinter().Handle());
    // le document et l'imprimante rendus, quel que soit le chemin
    struct Fin {
        // References, not copies: the destructor acts on the caller's document and report. It runs
        // after the result has been filled, which is why the line count is copied out of the
        // document during the pass.
        TDocumentImpression& d;
        TQRVCLReport& r;
        ~Fin() {
            d.Liberer();
            r.SetPrinter(nullptr);
        }
    } fin{document, r};
    // Needs the printer and LignesFixes set above, as the lines per page depend on the paper and
    // on the repeated title lines.
    r.CalculerMiseEnPage();
    resultat.LignesParPage = r.LignesParPage;
    // LargeurSuffisante is called last, once the layout is known and the height is enough. With
    // LignesParPageMin at 5 and a page holding 4 lines, the pass stops here with LignesParPage 4
    // and Lignes 0.
    if (r.LignesParPage == 0 || r.LignesParPage < p.LignesParPageMin || (p.LargeurSuffisante && !p.LargeurSuffisante())) {
        if (r.ModeImpression == 0)
            AfficherMessage(true, TraduireCle(p.CleEspaceInsuffisant), TraduireCle("TvlRepImpressionImpressionImpossible"),
                            gmInformation, mbOK);
        return resultat;
    }
    // ce qu'imprime la fiche est ce que l'écran montrerait maintenant : les changements des autres
    // postes d'abord (l'ouverture du crochet les applique)
    if (ReseauVerrouillerBase(true, 1)) ReseauDeverrouillerBase(false);
    const uint32_t parPage = r.LignesParPage;
    if (p.Remplir && p.SansPatience) p.Remplir(parPage);
    else if (p.Remplir) PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&] { p.Remplir(parPage); });
    resultat.Lignes = document.Nombre();
    // Without CleDocumentVide an empty document goes on to PreparerPages, and the report gives its
    // own answer.
    if (resultat.Lignes == 0 && p.CleDocumentVide) {
        if (r.ModeImpression == 0)
            AfficherMessage(true, TraduireCle(p.CleDocumentVide), TraduireCle("TvlRepImpressionImpressionImpossible"), gmInformation, mbOK);
        return resultat;
    }
    // On refusal Pages stays 0 and Imprime false, but Lignes keeps the count of the filled
    // document.
    if (!r.PreparerPages(resultat.Lignes, true)) return resultat;
    resultat.Pages = r.NombrePages;
    // une impression en lot silencieuse (mode 2) ne montre rien, pas même la question des grandes impressions
    resultat.Imprime = r.LancerImpression(apercu, r.ModeImpression != 2 && ConfirmerGrandeImpression(r.NombrePages));
    // imprimé, ici ou par le bouton de l'aperçu : la fiche a fait son travail ; celle d'un lot (modes 1
    // et 2) reste au lot, qui la mène encore, et ne range pas les réglages d'un panneau jamais montré
    if (r.ModeImpression == 0 && (resultat.Imprime || (apercu && r.PrintedFromPreview()))) fiche.Close();
    r.LibererPages();
    return resultat;
}

// With neither "Tout" nor "Extraction" checked, the answer falls back to the selection.
TRessourceImpression RessourceCochee(const TQRVCLImprimante& panneau) {
    if (panneau.RessourceTout()) return TRessourceImpression::Tout;
    if (panneau.RessourceExtraction()) return TRessourceImpression::Extraction;
    return TRessourceImpression::Selection;
}

namespace {

// Les lignes d'une table de tri dans l'ordre montré ; garder dit lesquelles sont prises.
template <class Garder>
std::vector<uint32_t> LignesDansLOrdre(const SourceRessourcesEcran& s, TTableStockage* table, Garder garder) {
    std::vector<uint32_t> v;
    if (!table || !s.Enregistrement) return v;
    // Remembers the cursor, which the loop below moves, and puts it back on return.
    TPositionSauvee garde(table);
    const uint32_t n = StockageNombreRecords(table);
    for (uint32_t i = 1; i <= n; ++i) {
        if (!StockageAllerALaPosition(table, s.IndexLignes, i)) continue;
        const uint32_t e = s.Enregistrement(table);
        // Record number 0 means the row names nothing and is skipped: rows naming 12, 0 and 40
        // give {12, 40} if `garder` accepts both.
        if (e && garder(e)) v.push_back(e);
    }
    return v;
}

} // namespace

std::vector<uint32_t> RessourcesAImprimer(const SourceRessourcesEcran& s, TRessourceImpression ressource) {
    switch (ressource) {
    case TRessourceImpression::Selection: {
        std::vector<uint32_t> v;
        if (!s.Table || !s.Enregistrement || !s.LignesSelectionnees) return v;
        TPositionSauvee garde(s.Table);
        // Positions start at 1, so zero or negative ones are dropped, as are those the table no
        // longer has.
        for (const int32_t ligne : s.LignesSelectionnees())
            if (ligne > 0 && StockageAllerALaPosition(s.Table, s.IndexLignes, uint32_t(ligne)))
                if (const uint32_t e = s.Enregistrement(s.Table)) v.push_back(e);
        return v;
    }
    case TRessourceImpression::Extraction:
        return LignesDansLOrdre(s, s.Table, [&s](uint32_t e) { return !s.Extrait || s.Extrait(e); });
    case TRessourceImpression::Tout: {
        if (!s.ConstruireTout) return {};
        TTableStockage* tout = nullptr;
        s.ConstruireTout(tout);
        // la table de "Tout" libérée sur tous les chemins
        struct Liberer {
            // Runs after the returned list has been built and after the cursor guard inside
            // LignesDansLOrdre has finished, so no cursor is restored in a freed table. If
            // ConstruireTout left the table null, there is nothing to free.
            const SourceRessourcesEcran& s;
            TTableStockage*& t;
            ~Liberer() {
                if (!t) return;
                if (s.LibererTout) s.LibererTout(t);
                else StockageLibererTable(t);
                t = nullptr;
            }
        } liberer{s, tout};
        return LignesDansLOrdre(s, tout, [](uint32_t) { return true; });
    }
    }
    return {};
}

// The selection is counted from its positions without reading the rows. The extraction is counted
// by building its full list, and "Tout" builds its table only when CompterTout is not given.
uint32_t NombreRessources(const SourceRessourcesEcran& s, TRessourceImpression ressource) {
    switch (ressource) {
    case TRessourceImpression::Selection: return s.LignesSelectionnees && s.Table ? uint32_t(s.LignesSelectionnees().size()) : 0;
    case TRessourceImpression::Extraction: return uint32_t(RessourcesAImprimer(s, ressource).size());
    case TRessourceImpression::Tout: return s.CompterTout ? s.CompterTout() : uint32_t(RessourcesAImprimer(s, ressource).size());
    }
    return 0;
}

void DefinirNombresRessources(TQRVCLImprimante& panneau, const SourceRessourcesEcran& s) {
    panneau.DefinirNombreSelection(int32_t(NombreRessources(s, TRessourceImpression::Selection)), true);
    panneau.DefinirNombreExtraction(int32_t(NombreRessources(s, TRessourceImpression::Extraction)), true);
    panneau.DefinirNombreTout(int32_t(NombreRessources(s, TRessourceImpression::Tout)), true);
}

double CalculerEchelleLargeurs(const TQRVCLReport& r, std::span<const double> largeurs) {
    const double somme = std::accumulate(largeurs.begin(), largeurs.end(), 0.0);
    // Also covers an empty list of widths, and avoids dividing by zero.
    if (somme == 0) return 1;
    // The factor 10 turns millimetres into tenths. A 210 mm page with two 10 mm margins leaves
    // 1900 tenths; widths 30 and 20 add up to 50, so the scale is 38 and the columns become 1140
    // and 760.
    return (r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10 / somme;
}

} // namespace tvl
