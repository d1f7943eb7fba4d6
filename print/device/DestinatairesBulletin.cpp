/*
 * Builds the list of copies of one student's document, then the address block printed at the head
 * of a copy. A single temporary table, held in a file-level pointer, stores the list: each build
 * frees the previous table and fills a new one, so a pointer obtained from TableDestinataires must
 * not be kept across a rebuild. Callers walk its index 1 and pass each row's Genre to the address
 * function. That function does not read the list: it works on the current record of the students
 * table, which the caller must therefore place on the same student first.
 */
#include "print/device/DestinatairesBulletin.h"

#include <memory>

#include "controls/VclDialogue.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "print/device/CourrielBulletin.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

namespace {

// Null means that no list exists; the free function resets it, so releasing twice does no harm.
TTableStockage* table = nullptr;

// Garde la position d'une table qui peut manquer.
std::unique_ptr<TPositionSauvee> Garder(TTableStockage* t) { return t ? std::make_unique<TPositionSauvee>(t) : nullptr; }

// Strips spaces only, at both ends; a text made only of spaces gives an empty string. For "  Ana
// ", d is 2 and the last non-space is 4, so 3 characters are kept. Joining an empty first name and
// a surname with a space relies on this.
std::string Trim(const std::string& s) {
    const size_t d = s.find_first_not_of(' ');
    if (d == std::string::npos) return {};
    return s.substr(d, s.find_last_not_of(' ') - d + 1);
}

void AjouterDestinatairesBulletin(uint8_t genre, const std::string& nom, bool parCourriel, const std::string& courriel) {
    // The row is composed directly in the table's record buffer, then added. Clearing it first
    // keeps bytes of an earlier row out of the fixed-length strings.
    DestinataireDocument& d = EnregistrementCourant<DestinataireDocument>(table);
    std::memset(&d, 0, sizeof d);
    d.Genre = genre;
    d.Nom.Affecter(nom);
    d.ParCourriel = parCourriel ? 1 : 0;
    d.Courriel.Affecter(courriel);
    StockageAjouterRecord(table);
}

// A civility number that leads to no record gives an empty text, which the callers test before
// adding a separating space.
std::string LibelleCivilite(uint32_t civilite) {
    std::string t;
    if (const auto lu = LireEnregistrement<Civilite>(civilite)) t = lu->Libelle.Texte();
    return t;
}

std::string LibellePays(uint32_t pays) {
    std::string t;
    if (const auto lu = LireEnregistrement<Pays>(pays)) t = lu->Nom.Texte();
    return t;
}

// Without first names the order option has no effect and no extra space is left: "Mme" and
// "Durand" give "Mme Durand". With "Anne", the result is "Mme Durand Anne" or "Mme Anne Durand"
// according to nomAvantPrenom.
std::string NomComplet(const BlocResponsable& g, bool nomAvantPrenom) {
    std::string t = LibelleCivilite(g.Civilite);
    if (!t.empty()) t += ' ';
    const std::string nom = g.Nom.Texte(), prenoms = g.Prenoms.Texte();
    if (prenoms.empty()) return t + nom;
    return t + (nomAvantPrenom ? nom + " " + prenoms : prenoms + " " + nom);
}

template <class Lignes>
void AdresseDe(const Lignes& g, const std::string& pays, AdresseDestinataire& a) {
    a.Adresse1 = g.Adresse1.Texte();
    a.Adresse2 = g.Adresse2.Texte();
    a.Adresse3et4 = g.Adresse3.Texte() + " " + g.Adresse4.Texte();
    a.CodePostalVille = g.CodePostal.Texte() + " " + g.Ville.Texte();
    a.Pays = pays;
}

// Le premier responsable : les deux fondus en un destinataire quand ils vivent ensemble.
void NomsResponsable1(const BlocResponsable& g1, const BlocResponsable& g2, bool nomAvantPrenom, AdresseDestinataire& a) {
    // Merging requires that the second guardian receives no copy of their own and that postal code
    // and first address line are identical, compared as exact text. Otherwise the block names the
    // first guardian alone.
    if (g2.DestinataireBulletin || g1.CodePostal.Texte() != g2.CodePostal.Texte() || g1.Adresse1.Texte() != g2.Adresse1.Texte()) {
        a.LigneNom1 = NomComplet(g1, nomAvantPrenom);
        return;
    }
    // One line is enough when the surname is shared or the first civility already denotes a
    // couple. With "M." and "Mme" for Martin Paul, c becomes "M. et Mme" and the line "M. et Mme
    // Martin Paul" when the surname comes first.
    if (g1.Nom.Texte() == g2.Nom.Texte() || CiviliteEstCouple(g1.Civilite)) {
        std::string c = LibelleCivilite(g1.Civilite);
        const std::string c2 = LibelleCivilite(g2.Civilite);
        bool couple = false;
        for (const char* l : {"M. et Mme", "M. ou Mme", "M ou Mme", "M et Mme", "M,Mme", "M, Mme", "M.,Mme", "M., Mme"})
            couple = couple || c == l;
        // The second civility is added only if it differs and the first is not already one of the
        // couple forms; otherwise "M. et Mme" would become "M. et Mme et Mme".
        if (!c.empty() && !couple && !c2.empty() && c2 != c) c += " et " + c2;
        if (!c.empty()) c += ' ';
        const std::string nom = g1.Nom.Texte(), prenoms = g1.Prenoms.Texte();
        a.LigneNom1 = c + (nomAvantPrenom ? nom + " " + prenoms : prenoms + " " + nom);
        return;
    }
    // Same address but different surnames: each guardian gets a line, the second only if their
    // surname is not blank.
    a.LigneNom1 = NomComplet(g1, nomAvantPrenom);
    if (!Trim(g2.Nom.Texte()).empty()) a.LigneNom2 = NomComplet(g2, nomAvantPrenom);
}

} // namespace

TTableStockage* TableDestinataires() { return table; }

void CreerTableDestinataires() {
    LibererDestinataires();
    StockageCreerTable(table, 0, sizeof(DestinataireDocument), 1);
    // The key part below is declared by the address of a field in the record buffer, so the table
    // has to be created before this reference is taken.
    DestinataireDocument& d = EnregistrementCourant<DestinataireDocument>(table);
    StockageDefinirIndex(table, 1, 1, true);
    // la sorte, puis le nom : chaque sorte une fois, le parcours va donc sorte par sorte
    StockageDefinirPartieCle(table, 1, 1, &d.Genre, 256, ComparerOctets);
}

void LibererDestinataires() {
    if (!table) return;
    StockageLibererTable(table);
    table = nullptr;
}

void ConstruireDestinatairesEleve(uint32_t eleve, bool avecResponsables, bool avecMaitreDeStage, bool avecEtablissement) {
    CreerTableDestinataires();
    // The table already exists at this point, so an unknown student leaves an empty list rather
    // than the list of the preceding one.
    const auto e = LireEnregistrement<Eleve>(eleve);
    if (!e) return;
    if (avecResponsables) {
        // Without a readable family record, one nameless row of the first guardian's kind still
        // yields a blank copy. A family record in which neither guardian is a recipient adds no
        // row.
        if (const auto r = LireEnregistrement<Responsables>(e->Responsables); !r) {
            AjouterDestinatairesBulletin(kGenreResponsable1, {}, false, {});
        } else {
            for (int i = 0; i < 2; ++i) {
                if (!ResponsableDestinataireBulletin(*r, i)) continue;
                const BlocResponsable& g = r->R[i];
                const std::string courriel = g.Email.Texte();
                // The kind follows the rank, 1 for i = 0 and 2 for i = 1. The address is stored
                // even when consent is missing, so ParCourriel decides on sending, not the
                // presence of an address.
                AjouterDestinatairesBulletin(uint8_t(kGenreResponsable1 + i), Trim(g.Prenoms.Texte() + " " + g.Nom.Texte()),
                        JoignableParCourriel(g.AutorisationEmail != 0, courriel), courriel);
            }
        }
    }
    if (avecMaitreDeStage) {
        if (const auto m = LireEnregistrement<MaitreDeStage>(e->MaitreStage)) {
            const std::string courriel = m->Email.Texte();
            AjouterDestinatairesBulletin(kGenreMaitreDeStage, Trim(m->Prenoms.Texte() + " " + m->Nom.Texte()),
                    JoignableParCourriel(m->DestinataireEmail != 0, courriel), courriel);
        }
    }
    if (avecEtablissement) AjouterDestinatairesBulletin(kGenreEtablissement, {}, false, {});
}

AdresseDestinataire ConstruireAdresseDestinataire(uint8_t genre, bool nomAvantPrenom) {
    AdresseDestinataire a;
    TTableStockage* eleves = UniteEleves().Table();
    if (!eleves || StockageNumeroRecordCourant(eleves) == 0) return a;
    const Eleve& e = EleveCourant();
    if (genre == kGenreResponsable1 || genre == kGenreResponsable2) {
        TTableStockage* responsables = UniteResponsables().Table();
        // The saved position is restored when the guard goes out of scope, including on the early
        // return below.
        const auto garde = Garder(responsables);
        if (e.Responsables == 0 || !responsables || !StockageAllerAuRecord(responsables, e.Responsables)) return a;
        // A copy of the record, so the country and civility lookups that follow cannot change the
        // names being assembled.
        const Responsables r = ResponsablesCourant();
        const BlocResponsable& g = r.R[genre == kGenreResponsable1 ? 0 : 1];
        AdresseDe(g, LibellePays(g.Pays), a);
        if (genre == kGenreResponsable1) NomsResponsable1(r.R[0], r.R[1], nomAvantPrenom, a);
        else a.LigneNom1 = NomComplet(g, nomAvantPrenom);
    } else if (genre == kGenreMaitreDeStage) {
        // Both numbers are taken from the student's record before other tables are moved. The
        // supervisor gives the name and the company the address, independently: if one is missing,
        // the other part is still filled.
        const uint32_t maitre = e.MaitreStage, entreprise = e.Entreprise;
        TTableStockage* maitres = UniteMaitresDeStage().Table();
        TTableStockage* entreprises = UniteEntreprises().Table();
        const auto gardeMaitres = Garder(maitres);
        const auto gardeEntreprises = Garder(entreprises);
        if (maitre != 0 && maitres && StockageAllerAuRecord(maitres, maitre)) {
            const MaitreDeStage& m = MaitreDeStageCourant();
            std::string c = LibelleCivilite(m.Civilite);
            if (!c.empty()) c += ' ';
            a.LigneNom1 = c + m.Nom.Texte() + " " + m.Prenoms.Texte();
        }
        if (entreprise != 0 && entreprises && StockageAllerAuRecord(entreprises, entreprise)) {
            const Entreprise& s = EntrepriseCourante();
            a.Adresse1 = s.Adresse[0].Texte();
            a.Adresse2 = s.Adresse[1].Texte();
            a.Adresse3et4 = s.Adresse[2].Texte() + " " + s.Adresse[3].Texte();
            a.CodePostalVille = s.CodePostal.Texte() + " " + s.Ville.Texte();
        }
    }
    return a;
}

bool AucunDestinataireChoisi(uint8_t destinataires) {
    // Returns true when the caller has to stop, the message having already been shown.
    if (destinataires != 0) return false;
    AfficherMessage(true, TraduireCle("EcnPrBulAucunDestinatairePrecise"), "", gmSimple, mbOK, nullptr, true);
    return true;
}

} // namespace tvl
