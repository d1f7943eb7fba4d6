/*
 * Does the work around the walk of a staging table's articles: counters and search tables are
 * reset before it, and after it the user is asked to match, confirm or refuse what the walk
 * gathered. The walk leaves its findings in shared places (the stores of staged classes and
 * groups, the pupil proposals, the queued class changes), which the hooks read once it is done.
 * Outcomes go to the report of the import base when that base is a TBaseDbXMLSconetTVL. The
 * inherited hook runs first or last, and its status is returned, or reported and freed.
 */
#include "imports/eleves/TablesTransfertSconet.h"

#include <algorithm>

#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/EcransImportSconet.h"
#include "imports/eleves/StructuresSconet.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/EcnDonnee.h"
#include "tables/personnes/IdentitesEleve.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TTableDbXMLSconetStructureDivisionTVL, TTableDbXMLSconet)
TVL_DEFINIR_CLASSE(TTableDbXMLSconetStructureGroupeTVL, TTableDbXMLSconet)
TVL_DEFINIR_CLASSE(TTableDbXMLSconetEleveTVL, TTableDbXMLSconet)
TVL_DEFINIR_CLASSE(TTableDbXMLSconetEleveStructureTVL, TTableDbXMLSconet)
TVL_DEFINIR_CLASSE(TTableDbSconetBEERespResponsableEleveTVL, TTableDbXMLSconet)

// The class and group changes and the tidying of the guardians records that follow these walks
// come with the transfer into the school base: until then each of those hooks answers what the
// inherited one answers.

TErreurStatut* TTableDbXMLSconetStructureDivisionTVL::AvantTransfert(TBaseDbXML& base) {
    TErreurStatut* s = TTableDbXMLSconet::AvantTransfert(base);
    // Numbering restarts with each transfer: the first division staged gets 1 from
    // IncrementerCompteur.
    Compteur = 0;
    return s;
}

namespace {

constexpr uint8_t kGenreCorrespondanceClasses = 1, kGenreCorrespondanceGroupes = 2;
constexpr int kCorrespondanceAnnulee = 2;

// The staged classes (groups) offered to the matching form; cancelled, the import stops. Without
// a form to ask, nothing staged is created nor matched: the import stops too.
template <class Ligne>
TErreurStatut* MettreEnCorrespondance(TBaseDbXML& base, TTableStockage* store, uint8_t genre, uint32_t Ligne::*entite,
                                      int32_t TBilanImport::*apparies, int32_t TBilanImport::*crees,
                                      bool (*existe)(const std::string&)) {
    // With nothing staged there is nothing to ask: the form stays closed and the import goes on.
    if (!store || StockageNombreRecords(store) == 0) return nullptr;
    if (EcransImportSconet.MettreEnCorrespondanceRessources(genre) == kCorrespondanceAnnulee)
        return new TErreurStatut("", TErreurStatut::kAbandon);
    // Another kind of base has no report to fill. The matching itself is already done at this
    // point.
    auto* sconet = dynamic_cast<TBaseDbXMLSconetTVL*>(&base);
    if (!sconet) return nullptr;
    // counted from the staged rows as the form left them: matched, or created by name
    for (bool ok = StockageAllerAuPremier(store, kIndexImportIdent); ok; ok = StockageAllerAuSuivant(store, kIndexImportIdent)) {
        const Ligne ligne = EnregistrementCourant<Ligne>(store);
        // A linked row counts as matched. An unlinked one counts as created only if the base now
        // holds its name: of three rows, one linked, one unlinked but found by name and one found
        // nowhere, the first two raise one counter each and the third raises neither.
        if (ligne.*entite != 0) ++(sconet->Bilan.*apparies);
        else if (existe(ligne.Nom.Texte())) ++(sconet->Bilan.*crees);
    }
    return nullptr;
}

} // namespace

// Searches the name index with a blank record that carries just this name. The saved position
// keeps the search from moving the classes table under the caller.
bool ClasseDeNomSconet(const std::string& nom) {
    TTableStockage* t = UniteClasses().Table();
    if (!t) return false;
    TPositionSauvee position(t);
    Classe image;
    ClassesInitialiserEnregistrement(image);
    image.Nom.Affecter(nom);
    ClasseCourante() = image;
    return UniteClasses().Chercher(UniteClasses().Description().IndexNom);
}

bool GroupeDeNomSconet(const std::string& nom) { return GroupeIdentParNom(nom) != 0; }

TErreurStatut* TTableDbXMLSconetStructureDivisionTVL::ApresTransfert(TBaseDbXML& base) {
    // A failure of the walk is reported and freed here, so the matching still takes place and the
    // status returned is that of the matching.
    if (TErreurStatut* s = TTableDbXMLSconet::ApresTransfert(base)) base.SignalerEtLiberer(s);
    return MettreEnCorrespondance<LigneImportClasse>(base, ImportClasses, kGenreCorrespondanceClasses, &LigneImportClasse::Classe,
                                                     &TBilanImport::ClassesAppariees, &TBilanImport::ClassesCreees,
                                                     &ClasseDeNomSconet);
}

TErreurStatut* TTableDbXMLSconetStructureGroupeTVL::AvantTransfert(TBaseDbXML& base) {
    TErreurStatut* s = TTableDbXMLSconet::AvantTransfert(base);
    // Groups have their own count, separate from that of the divisions.
    Compteur = 0;
    return s;
}

TErreurStatut* TTableDbXMLSconetStructureGroupeTVL::ApresTransfert(TBaseDbXML& base) {
    if (TErreurStatut* s = TTableDbXMLSconet::ApresTransfert(base)) base.SignalerEtLiberer(s);
    return MettreEnCorrespondance<LigneImportGroupe>(base, ImportGroupes, kGenreCorrespondanceGroupes, &LigneImportGroupe::Groupe,
                                                     &TBilanImport::GroupesApparies, &TBilanImport::GroupesCrees,
                                                     &GroupeDeNomSconet);
}

TErreurStatut* TTableDbXMLSconetEleveTVL::AvantTransfert(TBaseDbXML& base) {
    // Entries of an earlier transfer must not mix with this one's: ApresTransfert finds proposals
    // by image number alone.
    ArticlesProposes.clear();
    IdentitesSansAccents.clear();
    ParcourirIndex(UniteEleves(), 0, [this] {
        // The key is the one TrouverEleveExistant builds, the name without accents and the exact
        // birth date; namesakes born the same day each keep an entry. Filled before the walk, the
        // map lacks the pupils the walk creates.
        IdentitesSansAccents.insert({{ChaineEnAscii(EleveCourant().Nom.Texte()), EleveCourant().DateNaissance}, NumeroCourant(UniteEleves())});
        return false;
    });
    return TTableDbXMLSconet::AvantTransfert(base);
}

// Opens the matching screen only if the walk proposed somebody, then carries each answer over to
// the articles waiting in ArticlesProposes. The inherited status is kept for the end, so a failed
// walk does not leave the proposals unsettled.
TErreurStatut* TTableDbXMLSconetEleveTVL::ApresTransfert(TBaseDbXML& base) {
    TErreurStatut* s = TTableDbXMLSconet::ApresTransfert(base);
    BilanCorrespondanceEleves bilan;
    if (CorrespondancesEleves && NombreCorrespondancesEleves() > 0)
        bilan = EcransImportSconet.MettreEnCorrespondanceEleves(ModeCorrespondanceEleves::Sconet);
    else
        bilan.Signalements = SignalementsCorrespondancesEleves();
    auto* b = dynamic_cast<TBaseDbXMLSconetTVL*>(&base);
    for (const IssueCorrespondanceEleve& issue : bilan.Issues) {
        if (b) {
            ++(issue.Acceptee ? b->Bilan.PropositionsAcceptees : b->Bilan.PropositionsRefusees);
            // An outcome without a pupil is counted as accepted or refused, but no record number
            // can be listed for it.
            if (issue.EleveRetenu != 0) (issue.Acceptee ? b->Bilan.ElevesMisAJour : b->Bilan.ElevesCrees).push_back(issue.EleveRetenu);
        }
        // The previous year, the options and the guardians follow the link: it names the pupil
        // the screen settled on, none when his creation failed.
        for (const ArticlePropose& propose : ArticlesProposes) {
            if (propose.Image != issue.Image) continue;
            // The merge writes the image's repeating byte, which says nothing when the file had none.
            if (issue.Acceptee && issue.EleveRetenu != 0 && propose.Redoublant >= 0)
                SurEnregistrement(UniteEleves(), issue.EleveRetenu, [&] {
                    Eleve e = EleveCourant();
                    if (e.AnneeCourante.Redoublant == propose.Redoublant) return;
                    e.AnneeCourante.Redoublant = static_cast<uint8_t>(propose.Redoublant);
                    ModifierEleve(e, false);
                });
            TArticle* a = ArticleDeNumero(propose.Article, true);
            if (!a) continue;
            // The walk linked the article to the pupil it proposed. If that was 12 and the screen
            // settled on 40, the link becomes 40; if it settled on 0, the records that follow the
            // link skip this pupil.
            if (a->GetCardinal(TArticleDbXML::kNumeroArticleTableQa) != issue.EleveRetenu) {
                a->SetCardinal(TArticleDbXML::kNumeroArticleTableQa, issue.EleveRetenu);
                delete a->Modifier();
            }
            a->Relacher();
        }
    }
    if (b) b->Bilan.SignalementsCorrespondance = bilan.Signalements;
    return s;
}

// With D rows ahead of G rows, a pupil without a class is placed in one before his group rows are
// examined, and these are kept only for a pupil who has a class.
int32_t TTableDbXMLSconetEleveStructureTVL::CreerIndexTransfert() {
    return CreerIndex("IndexParDivision", {{kTypeStructure, 0, 0}}, ruiSansRegle);
}

TErreurStatut* TTableDbXMLSconetEleveStructureTVL::ApresTransfert(TBaseDbXML& base) {
    TErreurStatut* s = TTableDbXMLSconet::ApresTransfert(base);
    const bool groupes = GroupesElevesImport && StockageNombreRecords(GroupesElevesImport) > 0;
    if (NombreChangementsClasses() == 0 && !groupes) return s;
    if (groupes)
        CalculerChangementsGroupesImport([&base](const std::string& nom) {
            TErreurStatut* statut = nullptr;
            // A group counts as known when the file staged an article under its name; having it in
            // the base is not enough. The lookup's status is freed and the article released
            // whatever the answer.
            TArticle* a = TConversionBaseDbXML::ArticleDeCle(nom, TArticleDbSconetBEEStructGroupe::Classe(), false, base, statut);
            const bool connu = a && !statut && a->Numero() != kIndiceArticleNul;
            delete statut;
            if (a) a->Relacher();
            return connu;
        });
    auto* b = dynamic_cast<TBaseDbXMLSconetTVL*>(&base);
    // Rows dropped at resolution apart from the moves refused at validation, so that what was
    // applied can be counted once the screen has closed.
    std::vector<ChangementNonApplique> ecartes, refuses;
    // Resolution comes before the confirmation screen and may drop rows, which is why the number
    // of changes is read again below.
    ResoudreChangementsClasses(ecartes);
    if (NombreChangementsClasses() > 0)
        EcransImportSconet.ConfirmerChangementsClasses(false, 0, false, &refuses);
    if (b) {
        int32_t selectionnes = 0;
        if (ChangementsClasses)
            for (bool ok = StockageAllerAuPremier(ChangementsClasses, 0); ok; ok = StockageAllerAuSuivant(ChangementsClasses, 0)) {
                const auto& l = EnregistrementCourant<LigneChangementClasse>(ChangementsClasses);
                if (!l.EstEntete && l.Selectionne) ++selectionnes;
            }
        // Adds to the placements the walk already counted itself. With 5 rows selected and 2
        // refused at validation, 3 more are counted as applied; the header rows were left out of
        // the 5.
        b->Bilan.ChangementsAppliques += std::max<int32_t>(0, selectionnes - static_cast<int32_t>(refuses.size()));
        b->Bilan.ChangementsRefuses.insert(b->Bilan.ChangementsRefuses.end(), ecartes.begin(), ecartes.end());
        b->Bilan.ChangementsRefuses.insert(b->Bilan.ChangementsRefuses.end(), refuses.begin(), refuses.end());
    }
    return s;
}

int32_t TTableDbSconetBEERespResponsableEleveTVL::CreerIndexTransfert() {
    return CreerIndex("IndexParRespLegal", {{kRespLegal, 0, 0}}, ruiSansRegle);
}

TErreurStatut* TTableDbSconetBEERespResponsableEleveTVL::AvantTransfert(TBaseDbXML& base) {
    TErreurStatut* s = TTableDbXMLSconet::AvantTransfert(base);
    CommencerTransfertResponsablesSconet(*this);
    return s;
}

TErreurStatut* TTableDbSconetBEERespResponsableEleveTVL::ApresTransfert(TBaseDbXML& base) {
    // Unlike the tables above, a failed walk ends the matter here: the closing step on the
    // guardians is skipped and the status goes to the caller.
    if (TErreurStatut* s = TTableDbXMLSconet::ApresTransfert(base)) return s;
    TerminerTransfertResponsablesSconet(*this, base);
    return nullptr;
}

} // namespace tvl
