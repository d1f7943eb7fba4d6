/*
 * Turns the gathered results of an import into a flat list of translated text rows, ready to be
 * shown or printed without further lookup. Enumerated outcomes become translation keys first, then
 * text, and file positions are formatted in one place so that rows agree on their wording. The
 * bilan is only read and nothing is kept between calls, so the same bilan in the same language
 * gives the same rows. Row order is simply the order in which rows are pushed.
 */
#include "imports/common/BilanImport.h"

#include <algorithm>

#include "foundation/ChaineRessource.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"

namespace tvl {

namespace {

// The last case breaks out to the final return, so a value outside the enumeration also gets the
// refused update key, never a null pointer. With no default label, a compiler that checks switches
// can report an enumerator added without its key.
const char* CleMotifBilanImport(MotifSignalementCorrespondance m) {
    switch (m) {
    case MotifSignalementCorrespondance::IdentiteEnDouble: return "EcnBilanImportIdentiteEnDouble";
    case MotifSignalementCorrespondance::CreationRefusee: return "EcnBilanImportCreationRefusee";
    case MotifSignalementCorrespondance::MiseAJourRefusee: break;
    }
    return "EcnBilanImportMiseAJourRefusee";
}

// Same fallback as above: Ecartee and any unknown value share the last key.
const char* CleIssueBilanImport(IssueLigneImport i) {
    switch (i) {
    case IssueLigneImport::Creee: return "EcnBilanImportIssueCreee";
    case IssueLigneImport::MiseAJour: return "EcnBilanImportIssueMiseAJour";
    case IssueLigneImport::Inchangee: return "EcnBilanImportIssueInchangee";
    case IssueLigneImport::PropositionAcceptee: return "EcnBilanImportIssuePropositionAcceptee";
    case IssueLigneImport::PropositionRefusee: return "EcnBilanImportIssuePropositionRefusee";
    case IssueLigneImport::Ecartee: break;
    }
    return "EcnBilanImportIssueEcartee";
}

// Matiere takes the final return here, along with any value outside the enumeration.
const char* CleFaitBilanImport(GenreFaitEnChemin g) {
    switch (g) {
    case GenreFaitEnChemin::Classe: return "EcnBilanImportFaitClasse";
    case GenreFaitEnChemin::Groupe: return "EcnBilanImportFaitGroupe";
    case GenreFaitEnChemin::Lieu: return "EcnBilanImportFaitLieu";
    case GenreFaitEnChemin::Pays: return "EcnBilanImportFaitPays";
    case GenreFaitEnChemin::Mef: return "EcnBilanImportFaitMef";
    case GenreFaitEnChemin::Regime: return "EcnBilanImportFaitRegime";
    case GenreFaitEnChemin::Matiere: break;
    }
    return "EcnBilanImportFaitMatiere";
}

} // namespace

// Without a file the line number is dropped too, even when it is known. For "a.txt" and 12 the
// result is "a.txt, " followed by the translated pattern filled with 12; for "a.txt" and 0 it is
// "a.txt" alone.
std::string SourceBilanImport(const std::string& fichier, int32_t ligne) {
    if (fichier.empty()) return {};
    if (ligne <= 0) return fichier;
    return fichier + ", " + FormaterChaine(TraduireCle("EcnBilanImportLigne_D"), {int64_t(ligne)});
}

std::vector<LigneBilanImprimee> LignesBilanImport(const TBilanImport& b) {
    std::vector<LigneBilanImprimee> l;
    // These helpers append to l by reference, so the order of the calls below is the order of the
    // report. A title has no source and is the only kind of row with Section set.
    auto section = [&l](const char* cle) { l.push_back({TraduireCle(cle), {}, true}); };
    auto ligne = [&l](std::string texte, std::string source = {}) { l.push_back({std::move(texte), std::move(source), false}); };
    // A negative count is written as 0. The 64-bit parameter lets list sizes and 32-bit counters
    // share this path.
    auto compte = [&ligne](const char* cle, int64_t n) { ligne(TraduireCle(cle) + " " + std::to_string(std::max<int64_t>(0, n))); };

    section("EcnBilanImportEleves");
    compte("EcnBilanImportElevesCrees", int64_t(b.ElevesCrees.size()));
    compte("EcnBilanImportElevesMisAJour", int64_t(b.ElevesMisAJour.size()));
    compte("EcnBilanImportElevesInchanges", int64_t(b.ElevesInchanges.size()));
    // Each counter is raised to 0 before the sum, so that the total matches the two rows that
    // follow: -1 accepted and 3 refused give 3, then 0 and 3.
    compte("EcnBilanImportPropositions", std::max(0, b.PropositionsAcceptees) + std::max(0, b.PropositionsRefusees));
    compte("EcnBilanImportPropositionsAcceptees", b.PropositionsAcceptees);
    compte("EcnBilanImportPropositionsRefusees", b.PropositionsRefusees);
    // A birth date of 0 means none is known, and its parentheses are left out with it. The leading
    // spaces set the row under the counts.
    for (const SignalementCorrespondanceEleve& s : b.SignalementsCorrespondance)
        ligne("    " + s.Nom + " " + s.Prenom + (s.DateNaissance != 0 ? " (" + DateEnTexteCourt(s.DateNaissance) + ")" : "") + " : " +
              TraduireCle(CleMotifBilanImport(s.Motif)));

    section("EcnBilanImportResponsables");
    compte("EcnBilanImportResponsablesCrees", b.ResponsablesCrees);
    compte("EcnBilanImportResponsablesReecrits", b.ResponsablesReecrits);
    compte("EcnBilanImportTelephonesContacts", b.TelephonesContacts);

    section("EcnBilanImportClassesGroupes");
    compte("EcnBilanImportClassesAppariees", b.ClassesAppariees);
    compte("EcnBilanImportClassesCreees", b.ClassesCreees);
    compte("EcnBilanImportGroupesApparies", b.GroupesApparies);
    compte("EcnBilanImportGroupesCrees", b.GroupesCrees);

    section("EcnBilanImportChangements");
    compte("EcnBilanImportChangementsAppliques", b.ChangementsAppliques);
    compte("EcnBilanImportChangementsRefuses", int64_t(b.ChangementsRefuses.size()));
    // An empty reason also drops its separator, so the row does not end on a lone colon.
    for (const ChangementNonApplique& c : b.ChangementsRefuses)
        ligne("    " + c.Eleve + " : " + c.Changement + (c.Raison.empty() ? "" : " : " + c.Raison));

    // an import that does not follow its lines one by one leaves these two sections out
    if (!b.Lignes.empty()) {
        section("EcnBilanImportLignes");
        for (const LigneTraiteeImport& t : b.Lignes)
            ligne(TraduireCle(CleIssueBilanImport(t.Issue)) + " : " + t.Enregistrement + (t.Raison.empty() ? "" : " : " + t.Raison),
                  SourceBilanImport(t.Fichier, t.Ligne));
    }
    if (!b.FaitsEnChemin.empty()) {
        section("EcnBilanImportFaitsEnChemin");
        for (const FaitEnCheminImport& f : b.FaitsEnChemin)
            ligne(TraduireCle(CleFaitBilanImport(f.Genre)) + " " + f.Nom, SourceBilanImport(f.Fichier, f.Ligne));
    }

    // Unlike the two sections before it, this one is always written: without rejects it holds one
    // row saying so, which tells the reader that the list is empty and not forgotten.
    section("EcnBilanImportRejets");
    if (b.Rejets.empty()) ligne(TraduireCle("EcnBilanImportAucunRejet"));
    for (const RejetImport& r : b.Rejets) ligne(r.Texte, SourceBilanImport(r.Fichier, r.Ligne));
    return l;
}

} // namespace tvl
