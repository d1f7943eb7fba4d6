/*
 * Gives each article of a network table a number, its Ident, that designates it whatever row it
 * occupies. Creer takes the number from the table's counter, and DefinirIndex declares the unique
 * index that finds it again. Ecrire sends the Ident and a reference to the table; Lire reads them
 * in the same order and looks up the local row through that index.
 */
#include "recordstore/ArticleReseau.h"

#include "objectdb/CustomTable.h"
#include "objectdb/ProprietesPubliees.h"
#include "platform/rtl/Exceptions.h"
#include "recordstore/FormatsSerialisation.h"
#include "recordstore/TableReseau.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TArticleReseau, TArticle, &CreerInstance<TArticleReseau>, &CreerInstance<TArticleReseau>)

namespace {
const TInfoPropriete kProprietes[] = {{"Ident", "TypeIdent", tkInteger, nullptr, 0}};

// The row holding the Ident in the table's index of Idents; kIndiceArticleNul when none does.
uint32_t LigneDeIdent(TCustomTable* table, TypeIdent ident) {
    auto* t = table && table->InheritsFrom(TTable::Classe()) ? static_cast<TTable*>(table) : nullptr;
    // Only a table whose articles descend from TArticleReseau has the Ident field that the search
    // key sets below.
    if (!t || !t->ClasseArticle || !t->ClasseArticle->HeriteDe(TArticleReseau::Classe())) return kIndiceArticleNul;
    TIndex* index = nullptr;
    for (TIndex* i : t->ListeIndex)
        if (i && ComparerTextes(i->Nom, TArticleReseau::kIndexIdent) == 0) index = i;
    if (!index) return kIndiceArticleNul;
    // The index compares articles, so the search needs one as its key. This one belongs to no
    // table, carries only the Ident and is released once the search is done.
    TArticle* cle = TArticle::CreerTransitoire(t->ClasseArticle, nullptr, kIndiceArticleNul);
    static_cast<TArticleReseau*>(cle)->SetIdent(TArticleReseau::kChampIdent, ident);
    uint32_t position = 0;
    bool trouvee = false;
    index->Chercher(cle, position, trouvee);
    cle->Relacher();
    // The search gives a rank in the index, not a row: rank 0 may well be row 7.
    return trouvee ? index->LigneEnPosition(position) : kIndiceArticleNul;
}
} // namespace

TypeIdent TArticleReseau::GetIdent(int32_t n) const {
    return TArticle::GetIdent(n);
}

void TArticleReseau::SetIdent(int32_t n, TypeIdent valeur) {
    TArticle::SetIdent(n, valeur);
}

void TArticleReseau::DefinirIndex(TTable& table) const {
    TArticle::DefinirIndex(table);
    // LigneDeIdent finds this index by its name; without it, no Ident read from a stream would
    // lead to a row.
    table.CreerIndex(kIndexIdent, {{kChampIdent, 0, 0}}, ruiCleUnique);
}

TErreur* TArticleReseau::Creer(TCustomTable* table) {
    auto* t = dynamic_cast<TTableReseau*>(table);
    // While the table is loading, articles keep the Ident they already have and the counter does
    // not move.
    if (!t || t->Etat == EI_EnChargement) return TArticle::Creer(table);
    // The Ident is set before the insertion so that the unique index files the article under it.
    // The counter moves only on success: from 41, the article gets 42, and after a failure the
    // next one tries 42 again.
    SetIdent(kChampIdent, t->DernierIdent + 1);
    TErreur* e = TArticle::Creer(table);
    if (!e) ++t->DernierIdent;
    return e;
}

TErreur* TArticleReseau::Modifier(TArticle* source) { return ModifierAvecMode(1, source); }

TErreur* TArticleReseau::Supprimer() { return SupprimerAvecMode(1); }

TErreur* TArticleReseau::ModifierAvecMode(uint8_t, TArticle* source) { return TArticle::Modifier(source); }

TErreur* TArticleReseau::SupprimerAvecMode(uint8_t) { return TArticle::Supprimer(); }

void TArticleReseau::Ecrire(IFormatter* f, ClasseRef) {
    TCustomTable* table = Table();
    // An article without a table writes 0 and a null table, which Lire turns into an article
    // without a row.
    f->EcrireCardinal(table ? GetIdent() : 0);
    f->EcrireObjet(table, TFSObjetParReference::Classe());
}

// The stream carries an Ident, not a row: rows differ from one station to the other.
void TArticleReseau::Lire(IFormatter* f, ClasseRef) {
    TypeIdent ident = 0;
    // The Ident takes four bytes; a shorter read means the stream ended too soon.
    if (f->LireCardinal(ident) != 4) throw rtl::EReadError("Article r\xE9seau : flux coup\xE9");
    TObjet* table = f->LireObjet(TFSObjetParReference::Classe());
    Nature = NA_Detache;
    TableLigne = table && table->InheritsFrom(TCustomTable::Classe()) ? static_cast<TCustomTable*>(table) : nullptr;
    // Stays at kIndiceArticleNul when the object read is not a table or when no row here holds
    // this Ident, so the caller must test it.
    Ligne = LigneDeIdent(TableLigne, ident);
}

bool TArticleReseau::GetInterface(const TGUID& iid, void** sortie) noexcept {
    // The cast matters: the interface may lie at another address than the object, and a void
    // pointer would not correct it.
    if (iid == ISerializable::IID) {
        *sortie = static_cast<ISerializable*>(this);
        return true;
    }
    return TArticle::GetInterface(iid, sortie);
}

void InitialiserArticleReseau() {
    EnregistrerProprietesPubliees(TArticleReseau::Classe(), kProprietes);
    TGestionnaireNomsDeClasse::EnregistrerClasse(TArticleReseau::Classe());
}

} // namespace tvl
