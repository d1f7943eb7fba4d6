/*
 * Fills the guidance reference tables from staged rows, creating just what a search does not find.
 * The reader turns a record of the file into a row of a temporary table indexed by level and
 * establishment; once the file has been read whole, the rows are walked in that order. A row
 * passes through level, establishment, orientation, languages, speciality and options, and
 * `EtatLigneOrientation` carries the record numbers between these steps. A number left at 0 makes
 * later steps skip the links that need it.
 */
#include "tables/orientation/ImportFichierOrientations.h"

#include <cstring>
#include <string>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "recordstore/NetFile.h"
#include "tables/LectureDBase.h"
#include "tables/UniteTable.h"
#include "tables/orientation/LiensOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"
#include "tables/orientation/TvlRelationsFormation.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

TTableStockage* LignesOrientation = nullptr;

namespace {

// The records the current row stands on; 0 where a step found and made nothing, so that no later
// step of the row falls back on a record another row left current.
struct EtatLigneOrientation {
    uint32_t Niveau = 0;
    uint32_t Etablissement = 0;
    uint32_t Orientation = 0;
    uint32_t Specialite = 0;
};

// One trace line for a creation refused: the table, what was asked, the row.
void TracerRefusImportOrientations(const char* tag, const std::string& valeur, uint32_t ligne) {
    TraceurParDefaut()->TracerLigne(FormaterTexte(TraduireCle("TvlImportOrientationsCreationRefusee_SSD"),
                                                  {std::string(tag), valeur, int64_t(ligne)}));
}

// The record a search or a creation left current in that unit's table.
uint32_t CourantImportOrientations(TUniteTable& (*unite)()) {
    return NumeroCourantOrientation(unite);
}

// Found, else created; 0 (traced) when the creation is refused.
template <class Trouver, class Creer>
uint32_t TrouverOuCreerOrientations(TUniteTable& (*unite)(), Trouver trouver, Creer creer, const char* tag,
                                    const std::string& valeur, uint32_t ligne) {
    // Both callbacks must leave their record current in the unit's table, because the number is
    // read from there. The search comes first, so importing the same rows again finds the earlier
    // records.
    if (trouver())
        return CourantImportOrientations(unite);
    if (creer())
        return CourantImportOrientations(unite);
    TracerRefusImportOrientations(tag, valeur, ligne);
    return 0;
}

// Keys "1" and "3" are replaced by the standard level names; another key serves as the name
// itself. An empty key gives no level.
uint32_t IntegrerNiveauOrientation(const std::string& cle, uint32_t ligne) {
    if (cle.empty())
        return 0;
    std::string nom = cle;
    if (cle == "3")
        LibelleNiveauStandard('3', nom);
    else if (cle == "1")
        LibelleNiveauStandard('1', nom);
    // Cut before both the search and the creation, so a long key is sought under the same 10
    // characters it was created with.
    nom = nom.substr(0, 10);
    return TrouverOuCreerOrientations(
        UniteNiveaux, [&] { return NiveauxTrouverParNom(nom); }, [&] { return NiveauxCreer(nom, false); },
        ".NIV", nom, ligne);
}

// A row without an establishment name has none. With a code, the first establishment of exactly
// that code serves, past its case-variants; without one, only the establishment of an empty code
// and exactly that name, so that the rows of one such establishment do not each make another.
uint32_t IntegrerEtablissementOrientation(const LigneImportOrientations& l, uint32_t ligne) {
    if (l.NomEtablissement.Longueur == 0)
        return 0;
    TTableStockage* t = UniteEtablissementsAccueil().Table();
    if (!t)
        return 0;
    const std::string code = l.CodeEtablissement.Texte(), nom = l.NomEtablissement.Texte();
    const bool trouve = code.empty() ? EtablissementsAccueilTrouverCodeNom(code, nom) : EtablissementsAccueilTrouverCode(code);
    // A match is enough: the row's town and department are neither compared nor updated, they
    // serve for a creation.
    if (trouve)
        return StockageNumeroRecordCourant(t);
    if (EtablissementsAccueilCreer(code, nom, l.Departement.Texte(), l.VilleEtablissement.Texte()))
        return CourantImportOrientations(UniteEtablissementsAccueil);
    TracerRefusImportOrientations(".ETC", code + " " + nom, ligne);
    return 0;
}

void IntegrerOrientation(const LigneImportOrientations& l, EtatLigneOrientation& e, uint32_t ligne) {
    // Reset first, so a row without a code does not attach its speciality to the previous row's
    // orientation.
    e.Orientation = 0;
    const std::string code = l.CodeOrientation.Texte();
    if (code.empty())
        return;
    // The cycle is used on creation alone; an orientation already present keeps its own.
    e.Orientation = TrouverOuCreerOrientations(
        UniteOrientations, [&] { return OrientationsTrouverParCode(code); },
        [&] { return OrientationsCreer(code, l.Cycle); }, ".ORI", code, ligne);
    if (e.Orientation == 0)
        return;
    const std::string libelle = l.Nature.Texte();
    const uint32_t nature = TrouverOuCreerOrientations(
        UniteNatures, [&] { return NaturesTrouverParLibelle(libelle); },
        [&] { return NaturesCreer(libelle); }, ".NAT", libelle, ligne);
    // The nature was found or created even for a row without a level; this link is what needs
    // both.
    if (nature != 0 && e.Niveau != 0)
        RelationsOrientationNiveauAffecter(e.Orientation, e.Niveau, nature);
    if (e.Etablissement != 0)
        RelationsOrientationEtablissementAccueilCreer(e.Orientation, e.Etablissement);
}

void IntegrerLanguesOrientation(const LigneImportOrientations& l, const EtatLigneOrientation& e, uint32_t ligne) {
    for (const auto& code : l.Langues) {
        if (code.Longueur == 0)
            break;
        const std::string c = code.Texte();
        // The language enters the reference even when the row has no establishment; just the link
        // is then left out.
        const uint32_t langue = TrouverOuCreerOrientations(
            UniteLV1s, [&] { return LV1sTrouverParLibelle(c); }, [&] { return LV1sCreer(c); }, ".LV1", c,
            ligne);
        if (langue != 0 && e.Etablissement != 0)
            RelationsEtablissementAccueilLV1Creer(e.Etablissement, langue);
    }
}

void IntegrerSpecialite(const LigneImportOrientations& l, EtatLigneOrientation& e, uint32_t ligne) {
    e.Specialite = 0;
    const std::string libelle = l.Specialite.Texte();
    if (libelle.empty() || e.Orientation == 0)
        return;
    // The label is searched within the orientation, so the same label under two orientations makes
    // two specialities.
    if (SpecialitesTrouverParLibelle(e.Orientation, libelle)) {
        e.Specialite = CourantImportOrientations(UniteSpecialites);
    } else if (SpecialitesCreer(libelle, e.Orientation)) {
        e.Specialite = CourantImportOrientations(UniteSpecialites);
        if (l.CodeSpecialite.Longueur != 0) {
            // The creation takes no code, so it is set on a copy of the new record and written
            // back. A speciality that already existed is not given the row's code.
            Specialite s = SpecialiteCourante();
            s.Code = l.CodeSpecialite;
            SpecialitesModifier(s);
        }
    } else {
        TracerRefusImportOrientations(".SPE", libelle, ligne);
        return;
    }
    if (e.Etablissement != 0)
        RelationsSpecialiteEtablissementAccueilCreer(e.Specialite, e.Etablissement);
}

void IntegrerOptionsSpecialite(const LigneImportOrientations& l, const EtatLigneOrientation& e, uint32_t ligne) {
    // `Option1` decides alone: when it is empty, `Option2` and `Option3` are ignored.
    if (l.Option1.Longueur == 0)
        return;
    const std::string o1 = l.Option1.Texte(), o2 = l.Option2.Texte(), o3 = l.Option3.Texte();
    const uint32_t option = TrouverOuCreerOrientations(
        UniteOptions, [&] { return OptionsTrouverParLibelles(o1, o2, o3); },
        [&] { return OptionsCreer(o1, o2, o3); }, ".OPT", o1 + " " + o2 + " " + o3, ligne);
    // The options of a row without a speciality of its own belong to none.
    if (option == 0 || e.Specialite == 0)
        return;
    TTableStockage* s = UniteSpecialites().Table();
    // `SpecialiteTrouverOption` receives the option alone and depends on the current speciality,
    // so the table is first put back on the row's own.
    if (!s || !StockageAllerAuRecord(s, e.Specialite))
        return;
    uint32_t lien = 0;
    if (SpecialiteTrouverOption(option) || RelationsSpecialiteOptionCreer(option, e.Specialite))
        lien = CourantImportOrientations(UniteRelationsSpecialiteOption);
    else
        TracerRefusImportOrientations(".RSO", o1 + " " + o2 + " " + o3, ligne);
    // The establishment is attached to the link between speciality and option, not to the option,
    // which other specialities may share.
    if (lien != 0 && e.Etablissement != 0)
        RelationsOptionEtablissementAccueilCreer(lien, e.Etablissement);
}

} // namespace

bool LignesOrientationCreer() {
    LignesOrientationLiberer();
    if (!StockageCreerTable(LignesOrientation, 0, sizeof(LigneImportOrientations), 1))
        return false;
    // The index takes its key parts by address inside the table's current record, so they must
    // point into `b` and not into a copy.
    auto& b = EnregistrementCourant<LigneImportOrientations>(LignesOrientation);
    const bool ok =
        StockageDefinirIndex(LignesOrientation, kIndexLignesOrientationNiveau, 2, false) &&
        StockageDefinirPartieCle(LignesOrientation, kIndexLignesOrientationNiveau, 1, &b.CleNiveau,
                                 sizeof b.CleNiveau, ComparerChaineCourte) &&
        StockageDefinirPartieCle(LignesOrientation, kIndexLignesOrientationNiveau, 2, &b.CodeEtablissement,
                                 sizeof b.CodeEtablissement, ComparerChaineCourte);
    // A refused index frees the table too: after this function the pointer is either null or a
    // fully indexed table.
    if (!ok)
        LignesOrientationLiberer();
    return ok;
}

void LignesOrientationLiberer() {
    StockageLibererTable(LignesOrientation);
    LignesOrientation = nullptr;
}

bool AjouterLigneOrientation(const LigneImportOrientations& ligne) {
    if (!LignesOrientation)
        return false;
    EnregistrementCourant<LigneImportOrientations>(LignesOrientation) = ligne;
    return StockageAjouterRecord(LignesOrientation);
}

bool LireLigneOrientations(const FichierDBase& fichier) {
    LigneImportOrientations l;
    // Fields not read below, such as the establishment, the languages, `Option3` and the
    // speciality code, stay empty; rows from this file therefore create no establishment links.
    std::memset(&l, 0, sizeof l);
    l.CleNiveau.Affecter(fichier.LireChaine("NIV"));
    l.CodeOrientation.Affecter(fichier.LireChaine("ORT"));
    l.Option1.Affecter(fichier.LireChaine("OP1"));
    l.Option2.Affecter(fichier.LireChaine("OP2"));
    l.Specialite.Affecter(fichier.LireChaine("SPE"));
    // an integer kept in a byte; anything else gives 0
    const std::string cycle = fichier.LireChaine("CYC");
    int32_t valeur = 0;
    // The cast keeps the low 8 bits: "2" gives 2, and "258" gives 258 - 256 = 2 as well.
    l.Cycle = EssayerTexteEnEntier(cycle, valeur) ? static_cast<uint8_t>(valeur) : 0;
    l.Nature.Affecter(fichier.LireChaine("NAT"));
    AjouterLigneOrientation(l);
    return false;
}

void IntegrerLignesOrientation() {
    if (!LignesOrientation)
        return;
    // Lives across rows for the sake of `Niveau`; the other three numbers are set again by each
    // row's steps.
    EtatLigneOrientation e;
    std::string clePrecedente;
    uint32_t rang = 0;
    for (bool ok = StockageAllerAuPremier(LignesOrientation, kIndexLignesOrientationNiveau); ok;
         ok = StockageAllerAuSuivant(LignesOrientation, kIndexLignesOrientationNiveau)) {
        const LigneImportOrientations l = EnregistrementCourant<LigneImportOrientations>(LignesOrientation);
        // Counts in index order, so the row number in a trace is not the position in the file.
        ++rang;
        const std::string cle = l.CleNiveau.Texte();
        // The index puts rows of one level together. Keys "1", "1", "3" integrate a level at rows
        // 1 and 3, and row 2 reuses the number. A first row with an empty key keeps the initial 0.
        if (cle != clePrecedente)
            e.Niveau = IntegrerNiveauOrientation(cle, rang);
        clePrecedente = cle;
        // The order matters: orientation and speciality link to the establishment, the speciality
        // needs the orientation, and the options need the speciality.
        e.Etablissement = IntegrerEtablissementOrientation(l, rang);
        IntegrerOrientation(l, e, rang);
        IntegrerLanguesOrientation(l, e, rang);
        IntegrerSpecialite(l, e, rang);
        IntegrerOptionsSpecialite(l, e, rang);
    }
}

void ImporterFichierOrientations() {
    ImporterFichierOrientationsDepuis(win::ProgramFolder());
}

bool ImporterFichierOrientationsDepuis(const std::string& dossier) {
    std::string nom = dossier;
    if (nom.empty() || nom.back() != '/')
        nom += '/';
    nom += "Orientations.dbf";
    // An absent file is a normal case and counts as success; false means a staging table refused
    // or a file not read whole.
    if (!FichierExiste(nom))
        return true;
    nom = CheminReel(nom);
    if (!LignesOrientationCreer())
        return false;
    bool lu = false, interrompu = false;
    {
        TCrochetTable crochet;
        try {
            lu = LireFichierDBase(win::NativePath(nom), [&interrompu](const FichierDBase& f) {
                try {
                    return LireLigneOrientations(f);
                } catch (const EchecDBase&) {
                    // Noted before the exception goes on, so the rows are dropped whatever
                    // `LireFichierDBase` makes of it, even if it were to return true.
                    interrompu = true;
                    throw;
                }
            });
        } catch (const ErreurDBase&) {
            lu = false;
        }
        // a file read only in part brings nothing: its first rows alone would make a reference
        // that looks whole
        if (lu && !interrompu)
            IntegrerLignesOrientation();
    }
    LignesOrientationLiberer();
    return lu && !interrompu;
}

} // namespace tvl
