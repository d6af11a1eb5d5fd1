<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Velmora</name>
    <message>
        <source>Sériový systém</source>
        <translation>Series system</translation>
    </message>
    <message>
        <source>Paralelní systém</source>
        <translation>Parallel system</translation>
    </message>
    <message>
        <source>Sériově - paralelní systém</source>
        <translation>Series-parallel system</translation>
    </message>
    <message>
        <source>Paralelně - sériový systém</source>
        <translation>Parallel-series system</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>z %1do %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>stav %1</source>
        <translation>state %1</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1. %2 a %3.druh prvku</source>
        <translation>%2 %1, element kind %3</translation>
    </message>
    <message>
        <source>Čas t= %1</source>
        <translation>Time t= %1</translation>
    </message>
    <message>
        <source>pro čas t= %1</source>
        <translation>for time t= %1</translation>
    </message>
    <message>
        <source>stav</source>
        <translation>state</translation>
    </message>
    <message>
        <source>druh</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>druh prvků</source>
        <translation>element kind</translation>
    </message>
    <message>
        <source>druh řady</source>
        <translation>row kind</translation>
    </message>
    <message>
        <source>řada</source>
        <translation>row</translation>
    </message>
    <message>
        <source>druh podsystému</source>
        <translation>subsystem kind</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Čas t</source>
        <translation>Time t</translation>
    </message>
    <message>
        <source>Počet prvků</source>
        <translation>Number of elements</translation>
    </message>
    <message>
        <source>Soubor %1 je poškozený nebo to není uložené zadání systému (%2).</source>
        <translation>The file %1 is damaged or is not a saved system (%2).</translation>
    </message>
    <message>
        <source>tabulka %1 nemá velikost a buňky</source>
        <translation>the table %1 has no size and cells</translation>
    </message>
    <message>
        <source>tabulka %1 nemá platnou velikost, nejvýše %2 sloupců a %3 řádků</source>
        <translation>the table %1 has no valid size, at most %2 columns and %3 rows</translation>
    </message>
    <message>
        <source>u tabulky %1 chybí, zda je vidět</source>
        <translation>the table %1 does not say whether it is shown</translation>
    </message>
    <message>
        <source>tabulka %1 má jiný počet řádků, než udává</source>
        <translation>the table %1 has another number of rows than it states</translation>
    </message>
    <message>
        <source>tabulka %1 má jiný počet sloupců, než udává</source>
        <translation>the table %1 has another number of columns than it states</translation>
    </message>
    <message>
        <source>buňka tabulky %1 není text</source>
        <translation>a cell of the table %1 is not a text</translation>
    </message>
    <message>
        <source>chybí okno, pole, zaškrtávací políčka nebo tabulky</source>
        <translation>the window, the fields, the check boxes or the tables are missing</translation>
    </message>
    <message>
        <source>pole %1 není text</source>
        <translation>the field %1 is not a text</translation>
    </message>
    <message>
        <source>zaškrtávací políčko %1 není ano/ne</source>
        <translation>the check box %1 is not yes/no</translation>
    </message>
    <message>
        <source>sériový systém</source>
        <translation>series system</translation>
    </message>
    <message>
        <source>paralelní systém</source>
        <translation>parallel system</translation>
    </message>
    <message>
        <source>sériově - paralelní systém</source>
        <translation>series-parallel system</translation>
    </message>
    <message>
        <source>paralelně - sériový systém</source>
        <translation>parallel-series system</translation>
    </message>
    <message>
        <source>neznámé okno %1</source>
        <translation>unknown window %1</translation>
    </message>
    <message>
        <source>chyba zápisu JSON na znaku %1</source>
        <translation>JSON syntax error at character %1</translation>
    </message>
    <message>
        <source>chybí označení formátu a jeho verze</source>
        <translation>the format&apos;s name and version are missing</translation>
    </message>
    <message>
        <source>Soubor %1 byl uložen novější verzí programu (formát verze %2), tato verze umí otevřít formát nejvýše verze %3.</source>
        <translation>The file %1 was saved by a newer version of the program (format version %2); this version opens format versions up to %3.</translation>
    </message>
    <message>
        <source>neplatná verze formátu %1</source>
        <translation>invalid format version %1</translation>
    </message>
    <message>
        <source>Soubor %1 obsahuje zadání jiného okna (%2), do okna %3 ho nelze otevřít.</source>
        <translation>The file %1 holds a system of another window (%2); it cannot be opened in the window %3.</translation>
    </message>
    <message>
        <source>okno nemá pole %1</source>
        <translation>the window has no field %1</translation>
    </message>
    <message>
        <source>okno nemá zaškrtávací políčko %1</source>
        <translation>the window has no check box %1</translation>
    </message>
    <message>
        <source>okno nemá tabulku %1</source>
        <translation>the window has no table %1</translation>
    </message>
    <message>
        <source>Zadané hodnoty vedou k příliš velké tabulce! Nejvýše 101 stavů a 1000 řádků tabulky.</source>
        <translation>The values typed lead to a table that is too large! At most 101 states and 1000 table rows.</translation>
    </message>
    <message>
        <source>Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů.</source>
        <translation>The time axis range is too large! A chart may have at most 1000000 points.</translation>
    </message>
    <message>
        <source>Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>The time axis range must be a positive real number! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>The time for plotting is filled in wrongly, a positive number must be typed! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!</source>
        <translation>The state to plot must be a positive whole number less than the number of states of the system!</translation>
    </message>
    <message>
        <source>Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!</source>
        <translation>The state to plot is filled in wrongly, a positive number less than the number of states must be typed!</translation>
    </message>
    <message>
        <source>Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!</source>
        <translation>The critical state must be a state the system can reach (its number must be less than the number of states)!</translation>
    </message>
    <message>
        <source>Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!</source>
        <translation>The critical state is filled in wrongly, a positive number must be typed!</translation>
    </message>
    <message>
        <source>Výpočet byl přerušen.</source>
        <translation>The computation was cancelled.</translation>
    </message>
    <message>
        <source>střední doby pobytu systému ve stavech</source>
        <translation>mean sojourn times of the system in the states</translation>
    </message>
    <message>
        <source>křivky grafu</source>
        <translation>chart curves</translation>
    </message>
    <message>
        <source>kritický čas</source>
        <translation>critical time</translation>
    </message>
    <message>
        <source>Probíhá výpočet…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopírovat vše</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Vložit</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Vloženo buněk: %1</source>
        <translation>Cells pasted: %1</translation>
    </message>
    <message>
        <source>Zadání systému (*.velmora.json);;Všechny soubory (*)</source>
        <translation>Saved systems (*.velmora.json);;All files (*)</translation>
    </message>
    <message>
        <source>Tabulky CSV (*.csv);;Všechny soubory (*)</source>
        <translation>CSV tables (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Okno zatím neukazuje žádné výsledky, není co exportovat.</source>
        <translation>The window shows no results yet; there is nothing to export.</translation>
    </message>
    <message>
        <source>Otevřít zadání…</source>
        <translation>Open system…</translation>
    </message>
    <message>
        <source>Uložit zadání…</source>
        <translation>Save system…</translation>
    </message>
    <message>
        <source>Exportovat výsledky…</source>
        <translation>Export results…</translation>
    </message>
    <message>
        <source>Funkce spolehlivosti</source>
        <translation>Reliability function</translation>
    </message>
    <message>
        <source>Vícestavová funkce spolehlivosti</source>
        <translation>Multi-state reliability function</translation>
    </message>
    <message>
        <source>Funkce rizika</source>
        <translation>Risk function</translation>
    </message>
    <message>
        <source>%1, stav %2</source>
        <translation>%1, state %2</translation>
    </message>
    <message>
        <source>%1, kritický stav %2</source>
        <translation>%1, critical state %2</translation>
    </message>
    <message>
        <source>Uložit graf</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png);;Obrázek SVG (*.svg)</source>
        <translation>PNG image (*.png);;SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Obnovit měřítko</source>
        <translation>Reset scale</translation>
    </message>
    <message>
        <source>Kopírovat graf</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>Uložit graf…</source>
        <translation>Save chart…</translation>
    </message>
    <message>
        <source>pro čas t=</source>
        <translation>for time t=</translation>
    </message>
    <message>
        <source>Čas zadán nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>The time is typed wrongly, a positive number must be typed! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>The time is filled in wrongly, a positive number must be typed! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Počet prvků zadán nesprávně, musí být zadáno kladné číslo!</source>
        <translation>The number of elements is typed wrongly, a positive number must be typed!</translation>
    </message>
    <message>
        <source>Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!</source>
        <translation>The number of elements is filled in wrongly, a positive number must be typed!</translation>
    </message>
    <message>
        <source>Počet druhů zadán nesprávně, musí být zadáno kladné číslo!</source>
        <translation>The number of kinds is typed wrongly, a positive number must be typed!</translation>
    </message>
    <message>
        <source>Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!</source>
        <translation>The number of kinds is filled in wrongly, a positive number must be typed!</translation>
    </message>
    <message>
        <source>Kritický stav zadán nesprávně, musí být zadáno kladné číslo!</source>
        <translation>The critical state is typed wrongly, a positive number must be typed!</translation>
    </message>
    <message>
        <source>Počet stavů zadán nesprávně, musí být zadáno kladné číslo!</source>
        <translation>The number of states is typed wrongly, a positive number must be typed!</translation>
    </message>
    <message>
        <source>Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!</source>
        <translation>The number of states is filled in wrongly, a positive number must be typed!</translation>
    </message>
    <message>
        <source>Povolené riziko zadáno nesprávně, musí být zadáno číslo z intervalu &lt;0,1&gt;! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>The permitted risk is typed wrongly, a number from the interval &lt;0,1&gt; must be typed! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Povolené riziko vyplněno nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>The permitted risk is filled in wrongly, a positive number must be typed! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>The transition intensities are typed wrongly, numbers must be typed! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Nejdříve nastavte intenzity tlačítkem Zadat počet a intenzitu přechodu stejných prvků !</source>
        <translation>First set the intensities with the button Number and transition intensity of identical elements!</translation>
    </message>
    <message>
        <source>Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!</source>
        <translation>The sum of the elements of the kinds does not match the total number of elements in the system!</translation>
    </message>
    <message>
        <source>Intenzita přechodu musí být nezáporné číslo! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>A transition intensity must be a non-negative number! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Čas musí být nezáporný! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>The time must be non-negative! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Povolené riziko musí být nezáporné! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>The permitted risk must be non-negative! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Kritický stav musí být nezáporný!</source>
        <translation>The critical state must be non-negative!</translation>
    </message>
    <message>
        <source>Počet stavů musí být nezáporný!</source>
        <translation>The number of states must be non-negative!</translation>
    </message>
    <message>
        <source>Počet druhů musí být nezáporný!</source>
        <translation>The number of kinds must be non-negative!</translation>
    </message>
    <message>
        <source>Počet prvků musí být nezáporný!</source>
        <translation>The number of elements must be non-negative!</translation>
    </message>
    <message>
        <source>Zadejte parametry systému</source>
        <translation>Enter the parameters of the system</translation>
    </message>
    <message>
        <source>Počet druhů prvků</source>
        <translation>Number of element kinds</translation>
    </message>
    <message>
        <source>Počet stavů</source>
        <translation>Number of states</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Kritický stav</source>
        <translation>Critical state</translation>
    </message>
    <message>
        <source>Povolené riziko</source>
        <translation>Permitted risk</translation>
    </message>
    <message>
        <source>Zadat intenzity ve tvaru a^(u-b)</source>
        <translation>Intensities in the form a^(u-b)</translation>
    </message>
    <message>
        <source>Zadat počet a intenzitu přechodu stejných prvků </source>
        <translation>Number and transition intensity of identical elements</translation>
    </message>
    <message>
        <source>Vymaž intenzity</source>
        <translation>Clear intensities</translation>
    </message>
    <message>
        <source>Zadejte parametry pro vykreslení</source>
        <translation>Enter the parameters of the plot</translation>
    </message>
    <message>
        <source>Rozsah časové osy</source>
        <translation>Time axis range</translation>
    </message>
    <message>
        <source>Stav systému</source>
        <translation>State of the system</translation>
    </message>
    <message>
        <source>Počítej</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Spolehlivostní funkce</source>
        <translation>Reliability function</translation>
    </message>
    <message>
        <source>Limitní spolehlivostní funkce</source>
        <translation>Limit reliability function</translation>
    </message>
    <message>
        <source>Střední doba setrvání prvku v jednotlivých stavech</source>
        <translation>Mean sojourn time of an element in the states</translation>
    </message>
    <message>
        <source>Střední doba setrvání systému v jednotlivých stavech</source>
        <translation>Mean sojourn time of the system in the states</translation>
    </message>
    <message>
        <source>Kritický čas</source>
        <translation>Critical time</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>pro čas t</source>
        <translation>for time t</translation>
    </message>
    <message>
        <source>Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!</source>
        <translation>The operation time is filled in wrongly, a positive number must be typed!</translation>
    </message>
    <message>
        <source>Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu &lt;0,1&gt;! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>The permitted risk is filled in wrongly, a number from the interval &lt;0,1&gt; must be typed! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>A transition intensity must be a number greater than 0! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Doba provozu musí být nezáporná!</source>
        <translation>The operation time must be non-negative!</translation>
    </message>
    <message>
        <source>Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!</source>
        <translation>The critical time was not found, the permitted risk was not reached!</translation>
    </message>
    <message>
        <source>Doba provozu</source>
        <translation>Operation time</translation>
    </message>
    <message>
        <source>Stav systému </source>
        <translation>State of the system</translation>
    </message>
    <message>
        <source>Čas vyplněn nesprávně, musí být zadáno číslo! Desetinné číslo musí být zadáno s čárkou!</source>
        <translation>The time is filled in wrongly, a number must be typed! Decimal numbers must be typed with the decimal separator of the regional settings!</translation>
    </message>
    <message>
        <source>Doba provozu vyplněna nesprávně, musí být zadáno číslo!</source>
        <translation>The operation time is filled in wrongly, a number must be typed!</translation>
    </message>
    <message>
        <source>Počet řad vyplněn nesprávně, musí být zadáno číslo!</source>
        <translation>The number of rows is filled in wrongly, a number must be typed!</translation>
    </message>
    <message>
        <source>Počet prvků v řadě vyplněn nesprávně, musí být zadáno číslo!</source>
        <translation>The number of elements in a row is filled in wrongly, a number must be typed!</translation>
    </message>
    <message>
        <source>Kritický stav vyplněn nesprávně, musí být zadáno číslo!</source>
        <translation>The critical state is filled in wrongly, a number must be typed!</translation>
    </message>
    <message>
        <source>Počet stavů vyplněn nesprávně, musí být zadáno číslo!</source>
        <translation>The number of states is filled in wrongly, a number must be typed!</translation>
    </message>
    <message>
        <source>Počet druhů řad vyplněn nesprávně, musí být zadáno číslo!</source>
        <translation>The number of row kinds is filled in wrongly, a number must be typed!</translation>
    </message>
    <message>
        <source>Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!</source>
        <translation>The number of row kinds is filled in wrongly, a positive number must be typed!</translation>
    </message>
    <message>
        <source>Počet prvků v řadě vyplněn nesprávně, musí být zadáno kladné číslo!</source>
        <translation>The number of elements in a row is filled in wrongly, a positive number must be typed!</translation>
    </message>
    <message>
        <source>Počet řad vyplněn nesprávně, musí být zadáno kladné číslo!</source>
        <translation>The number of rows is filled in wrongly, a positive number must be typed!</translation>
    </message>
    <message>
        <source>Parametry jednotlivých řad musí být zadány pomocí celých kladných čísel!</source>
        <translation>The parameters of the rows must be given as positive whole numbers!</translation>
    </message>
    <message>
        <source>Musí být vybrán typ systému! Nastavte počet prvků v podsystému.</source>
        <translation>A type of system must be chosen! Set the number of elements in a subsystem.</translation>
    </message>
    <message>
        <source>Nejdříve nastavte intenzity přechodu stejných prvků !</source>
        <translation>First set the transition intensities of identical elements!</translation>
    </message>
    <message>
        <source>Součet řad jednotlivých druhů neodpovídá celkovému počtu řad!</source>
        <translation>The sum of the rows of the kinds does not match the total number of rows!</translation>
    </message>
    <message>
        <source>Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v řadě!</source>
        <translation>The sum of the elements of the kinds does not match the total number of elements in the row!</translation>
    </message>
    <message>
        <source>Počet řad</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>Počet prvků v řadě</source>
        <translation>Number of elements in a row</translation>
    </message>
    <message>
        <source>Počet druhů řad</source>
        <translation>Number of row kinds</translation>
    </message>
    <message>
        <source>Malý počet prvků v podsystémech</source>
        <translation>Few elements in the subsystems</translation>
    </message>
    <message>
        <source>Velký počet prvků v podsystémech</source>
        <translation>Many elements in the subsystems</translation>
    </message>
    <message>
        <source>Zadat parametry jednotlivých řad</source>
        <translation>Parameters of the rows</translation>
    </message>
    <message>
        <source>Zadat intenzity přechodu</source>
        <translation>Transition intensities</translation>
    </message>
    <message>
        <source>Druh řady</source>
        <translation>Row kind</translation>
    </message>
    <message>
        <source>Počet řad daného druhu</source>
        <translation>Number of rows of the kind</translation>
    </message>
    <message>
        <source>Počet druhů prvků v řadě</source>
        <translation>Number of element kinds in the row</translation>
    </message>
    <message>
        <source>Druh podsystému</source>
        <translation>Subsystem kind</translation>
    </message>
    <message>
        <source>Počet podsystémů daného druhu</source>
        <translation>Number of subsystems of the kind</translation>
    </message>
    <message>
        <source>Počet druhů prvků v podsystému</source>
        <translation>Number of element kinds in the subsystem</translation>
    </message>
    <message>
        <source>Parametry jednotlivých řad musí být zadány pomocí čísel!</source>
        <translation>The parameters of the rows must be given as numbers!</translation>
    </message>
    <message>
        <source>Parametry jednotlivých podsystémů musí být zadány pomocí celých kladných čísel!</source>
        <translation>The parameters of the subsystems must be given as positive whole numbers!</translation>
    </message>
    <message>
        <source>Nejdříve nastavte intenzity přechodu stejných prvků!</source>
        <translation>First set the transition intensities of identical elements!</translation>
    </message>
    <message>
        <source>Součet podsystémů jednotlivých druhů neodpovídá celkovému počtu podsystémů!</source>
        <translation>The sum of the subsystems of the kinds does not match the total number of subsystems!</translation>
    </message>
    <message>
        <source>Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v podsystému!</source>
        <translation>The sum of the elements of the kinds does not match the total number of elements in the subsystem!</translation>
    </message>
    <message>
        <source>Paralelně - sériový systém systém</source>
        <translation>Parallel-series system</translation>
    </message>
    <message>
        <source>Počet podsystémů</source>
        <translation>Number of subsystems</translation>
    </message>
    <message>
        <source>Počet prvků v podsystému</source>
        <translation>Number of elements in a subsystem</translation>
    </message>
    <message>
        <source>Počet druhů podsystémů</source>
        <translation>Number of subsystem kinds</translation>
    </message>
    <message>
        <source>Zadat parametry jednotlivých podsystémů</source>
        <translation>Parameters of the subsystems</translation>
    </message>
    <message>
        <source>Soubor „%1“ patří oknu, které program nemá (%2).</source>
        <translation>The file „%1“ belongs to a window the program does not have (%2).</translation>
    </message>
    <message>
        <source>Soubor %1 nelze přečíst: %2.</source>
        <translation>The file %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit: %2.</source>
        <translation>The file %1 cannot be saved: %2.</translation>
    </message>
    <message>
        <source>znakové zařízení</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>blokové zařízení (disk)</source>
        <translation>a block device (a disk)</translation>
    </message>
    <message>
        <source>zvláštní soubor</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>je to roura (FIFO), ze které nikdo nečte</source>
        <translation>it is a pipe (FIFO) nobody reads from</translation>
    </message>
    <message>
        <source>soubor se mezitím změnil</source>
        <translation>the file changed meanwhile</translation>
    </message>
    <message>
        <source>soubor je jen pro čtení</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>taková složka není</source>
        <translation>there is no such folder</translation>
    </message>
    <message>
        <source>do složky nelze zapisovat</source>
        <translation>the folder is not writable</translation>
    </message>
    <message>
        <source>takový soubor není</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>část cesty není složka</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>symbolické odkazy v cestě tvoří smyčku</source>
        <translation>the symbolic links of the path form a loop</translation>
    </message>
    <message>
        <source>chybí k tomu oprávnění</source>
        <translation>the permission is missing</translation>
    </message>
    <message>
        <source>disk je jen pro čtení</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>na disku není místo</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>je vyčerpána kvóta disku</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>je to složka</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>jméno je příliš dlouhé</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>není otevřený pro zápis</source>
        <translation>it is not open for writing</translation>
    </message>
    <message>
        <source>nikdo z něj už nečte</source>
        <translation>nobody reads from it any more</translation>
    </message>
    <message>
        <source>zařízení není připojené</source>
        <translation>the device is not connected</translation>
    </message>
    <message>
        <source>chyba čtení nebo zápisu na zařízení</source>
        <translation>a read or write error of the device</translation>
    </message>
    <message>
        <source>soubor by byl příliš velký</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>je otevřeno příliš mnoho souborů</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>soubor se právě používá</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>není to soubor, ale %1</source>
        <translation>it is not a file but %1</translation>
    </message>
    <message>
        <source>má %1 bajtů, víc než %2 bajtů, které může mít (%3)</source>
        <translation>it has %1 bytes, more than the %2 bytes it may have (%3)</translation>
    </message>
    <message>
        <source>chybí právo ho číst</source>
        <translation>permission to read it is missing</translation>
    </message>
    <message>
        <source>je to %1, do kterého program nezapisuje</source>
        <translation>it is %1, which the program does not write to</translation>
    </message>
    <message>
        <source>je to symbolický odkaz na soubor, který není</source>
        <translation>it is a symbolic link to a file that does not exist</translation>
    </message>
    <message>
        <source>uložené zadání největšího systému, jaký program dovolí, s velkou rezervou</source>
        <translation>a saved system of the largest size the program allows, with a wide margin</translation>
    </message>
    <message>
        <source>má %1 polí a objektů, největší systém, jaký program dovolí, jich má nejvýše %2</source>
        <translation>it has %1 arrays and objects; the largest system the program allows has at most %2</translation>
    </message>
    <message>
        <source>má %1 hodnot, největší systém, jaký program dovolí, jich má nejvýše %2</source>
        <translation>it has %1 values; the largest system the program allows has at most %2</translation>
    </message>
    <message>
        <source>Graf nelze uložit jako SVG: program je sestaven bez modulu SVG.</source>
        <translation>The chart cannot be saved as SVG: the program is built without the SVG module.</translation>
    </message>
    <message>
        <source>Graf se nepodařilo vykreslit do souboru %1.</source>
        <translation>The chart could not be drawn into the file %1.</translation>
    </message>
    <message>
        <source>Nápověda – Velmora</source>
        <translation>Help – Velmora</translation>
    </message>
    <message>
        <source>◀ Předchozí</source>
        <translation>◀ Previous</translation>
    </message>
    <message>
        <source>Další ▶</source>
        <translation>Next ▶</translation>
    </message>
    <message>
        <source>Nápověda – %1</source>
        <translation>Help – %1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Velmora %1&lt;/h3&gt;&lt;p&gt;Kalkulačka spolehlivosti vícestavových systémů: sériových, paralelních, sériově-paralelních a paralelně-sériových.&lt;/p&gt;&lt;p&gt;Licence: MIT.&lt;/p&gt;&lt;p&gt;Postaveno na knihovnách Qt %2 (Qt Widgets, Qt Charts, Qt SVG) pod licencí LGPL 3 a na standardní knihovně C++.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Velmora %1&lt;/h3&gt;&lt;p&gt;A calculator of the reliability of multi-state systems: series, parallel, series-parallel and parallel-series.&lt;/p&gt;&lt;p&gt;Licence: MIT.&lt;/p&gt;&lt;p&gt;Built on the Qt %2 libraries (Qt Widgets, Qt Charts, Qt SVG) under the LGPL 3 and on the C++ standard library.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Obsah nápovědy</source>
        <translation>Help contents</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Žádné nedávné soubory</source>
        <translation>No recent files</translation>
    </message>
    <message>
        <source>Soubor %1 už neexistuje, byl odebrán ze seznamu nedávných souborů.</source>
        <translation>The file %1 no longer exists; it was removed from the recent files.</translation>
    </message>
    <message>
        <source>Spočítá výsledky (F9 nebo Ctrl+Enter)</source>
        <translation>Computes the results (F9 or Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Volba %1 %2: okno nemá tabulku %3.</source>
        <translation>Option %1 %2: the window has no table %3.</translation>
    </message>
    <message>
        <source>Volba %1 %2: tabulka %3 nemá v souboru žádnou buňku.</source>
        <translation>Option %1 %2: the table %3 has no cell in the file.</translation>
    </message>
    <message>
        <source>Volba %1 %2: buňka leží mimo tabulku %3, která má v souboru sloupce 0 až %4 a řádky 0 až %5.</source>
        <translation>Option %1 %2: the cell lies outside the table %3, which has the columns 0 to %4 and the rows 0 to %5 in the file.</translation>
    </message>
    <message>
        <source>Volba %1 %2: okno nemá pole %3.</source>
        <translation>Option %1 %2: the window has no field %3.</translation>
    </message>
    <message>
        <source>Volba %1 %2 musí mít tvar POLE=TEXT nebo TABULKA[sloupec,řádek]=TEXT.</source>
        <translation>Option %1 %2 must have the form FIELD=TEXT or TABLE[column,row]=TEXT.</translation>
    </message>
    <message>
        <source>od, do a krok musí být čísla s desetinným oddělovačem „%1“.</source>
        <translation>from, to and step must be numbers with the decimal separator „%1“.</translation>
    </message>
    <message>
        <source>krok musí vést od první hodnoty k poslední v nejvýše %1 hodnotách.</source>
        <translation>the step must lead from the first value to the last in at most %1 values.</translation>
    </message>
    <message>
        <source>musí mít tvar POLE=OD:DO:KROK nebo POLE=A;B;C (nebo TABULKA[sloupec,řádek]=…).</source>
        <translation>must have the form FIELD=FROM:TO:STEP or FIELD=A;B;C (or TABLE[column,row]=…).</translation>
    </message>
    <message>
        <source>rozsah má tvar OD:DO:KROK.</source>
        <translation>a range has the form FROM:TO:STEP.</translation>
    </message>
    <message>
        <source>nejvýše %1 hodnot.</source>
        <translation>at most %1 values.</translation>
    </message>
    <message>
        <source>Volba --pick %1 musí mít tvar TABULKA[sloupec,řádek].</source>
        <translation>Option --pick %1 must have the form TABLE[column,row].</translation>
    </message>
    <message>
        <source>Volba --pick %1: okno nemá tabulku %2.</source>
        <translation>Option --pick %1: the window has no table %2.</translation>
    </message>
    <message>
        <source>Zadání</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Desetinný oddělovač</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>ano</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>no</translation>
    </message>
    <message>
        <source>chybí desetinný oddělovač, čárka nebo tečka</source>
        <translation>the decimal separator, a comma or a point, is missing</translation>
    </message>
    <message>
        <source>chybí stav modulu okna %1</source>
        <translation>the window&apos;s module state %1 is missing</translation>
    </message>
    <message>
        <source>Volba --set %1: soubor tabulku %2 neobsahuje.</source>
        <translation>Option --set %1: the file does not hold the table %2.</translation>
    </message>
    <message>
        <source>Volba --sweep %1: %2</source>
        <translation>Option --sweep %1: %2</translation>
    </message>
    <message>
        <source>{%1, …, %2}</source>
        <translation>{%1, …, %2}</translation>
    </message>
    <message>
        <source> a další (celkem %1)</source>
        <translation> and more (%1 in all)</translation>
    </message>
    <message>
        <source>Křivka spolehlivostní funkce stavu %1</source>
        <translation>The curve of the reliability function of the state %1</translation>
    </message>
    <message>
        <source>Křivka limitní spolehlivostní funkce stavu %1</source>
        <translation>The curve of the limit reliability function of the state %1</translation>
    </message>
    <message>
        <source>%1. řádek</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>%1: „%2“ je %3, méně než 0. Kontroly okna takový počet propustí, ale žádný systém nemá záporný počet prvků ani podsystémů.</source>
        <translation>%1: „%2“ is %3, less than 0. The window&apos;s checks let such a number through, but no system has a negative number of elements or subsystems.</translation>
    </message>
    <message>
        <source>%1: intenzita přechodu klesá se stavem (%2).</source>
        <translation>%1: the transition intensity falls with the state (%2).</translation>
    </message>
    <message>
        <source> Spolehlivost podmnožiny stavů %1 je pak menší než spolehlivost podmnožiny %2, kterou obsahuje, což žádný prvek mít nemůže; střední doba setrvání prvku ve stavu %3 vychází záporná.</source>
        <translation> The reliability of the subset of states %1 is then less than that of the subset %2 it contains, which no element can have; the mean sojourn time of the element in the state %3 comes out negative.</translation>
    </message>
    <message>
        <source> Spolehlivost podmnožiny stavů {u, …, %1} je pak menší než spolehlivost podmnožiny {u + 1, …, %1}, kterou obsahuje, pro u = %2, což žádný prvek mít nemůže; střední doby setrvání prvku v těchto stavech vycházejí záporné.</source>
        <translation> The reliability of the subset of states {u, …, %1} is then less than that of the subset {u + 1, …, %1} it contains, for u = %2, which no element can have; the mean sojourn times of the element in these states come out negative.</translation>
    </message>
    <message>
        <source>podmnožina stavů %1 by byla spolehlivější než podmnožina %2, která ji obsahuje</source>
        <translation>the subset of states %1 would be more reliable than the subset %2 that contains it</translation>
    </message>
    <message>
        <source>podmnožina stavů {s + 1, …, %1} by byla spolehlivější než podmnožina {s, …, %1}, která ji obsahuje</source>
        <translation>the subset of states {s + 1, …, %1} would be more reliable than the subset {s, …, %1} that contains it</translation>
    </message>
    <message>
        <source>Spolehlivostní funkce roste se stavem (%1): %2, což nemůže nastat.</source>
        <translation>The reliability function rises with the state (%1): %2, which cannot happen.</translation>
    </message>
    <message>
        <source>%1 ve stavu %2 (%3)</source>
        <translation>%1 in the state %2 (%3)</translation>
    </message>
    <message>
        <source>Střední doba setrvání prvku vychází záporná: %1. Doba setrvání nemůže být záporná.</source>
        <translation>The mean sojourn time of an element comes out negative: %1. A sojourn time cannot be negative.</translation>
    </message>
    <message>
        <source>ve stavu %1 (%2)</source>
        <translation>in the state %1 (%2)</translation>
    </message>
    <message>
        <source>v podmnožině stavů %1 setrval kratší dobu než v podmnožině %2, kterou obsahuje</source>
        <translation>stay a shorter time in the subset of states %1 than in the subset %2 it contains</translation>
    </message>
    <message>
        <source>v podmnožině stavů {s, …, %1} setrval kratší dobu než v podmnožině {s + 1, …, %1}, kterou obsahuje</source>
        <translation>stay a shorter time in the subset of states {s, …, %1} than in the subset {s + 1, …, %1} it contains</translation>
    </message>
    <message>
        <source>Střední doba setrvání systému vychází záporná %1: systém by %2, což nemůže nastat.</source>
        <translation>The mean sojourn time of the system comes out negative %1: the system would %2, which cannot happen.</translation>
    </message>
    <message>
        <source>z %1 v čase %2 na %3 v čase %4</source>
        <translation>from %1 at the time %2 to %3 at the time %4</translation>
    </message>
    <message>
        <source>%1 roste s časem (%2). Spolehlivost s časem růst nemůže.</source>
        <translation>%1 rises with time (%2). Reliability cannot rise with time.</translation>
    </message>
    <message>
        <source>Křivka funkce rizika pro kritický stav %1 klesá s časem (%2). Riziko, že systém klesne pod kritický stav, s časem ubývat nemůže.</source>
        <translation>The curve of the risk function for the critical state %1 falls with time (%2). The risk that the system falls below the critical state cannot lessen with time.</translation>
    </message>
    <message>
        <source>Poznámky k modelu</source>
        <translation>Notes on the model</translation>
    </message>
    <message>
        <source>Intenzity přechodu</source>
        <translation>Transition intensities</translation>
    </message>
    <message>
        <source>Intenzity přechodu ve tvaru a^(u-b)</source>
        <translation>Transition intensities in the form a^(u-b)</translation>
    </message>
    <message>
        <source>Parametry druhů</source>
        <translation>Parameters of the kinds</translation>
    </message>
    <message>
        <source>Zpráva PDF (*.pdf);;Všechny soubory (*)</source>
        <translation>PDF report (*.pdf);;All files (*)</translation>
    </message>
    <message>
        <source>Exportovat zprávu (PDF)…</source>
        <translation>Export report (PDF)…</translation>
    </message>
    <message>
        <source>Zpráva o výpočtu</source>
        <translation>Report of the computation</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Soubor zadání</source>
        <translation>Input file</translation>
    </message>
    <message>
        <source>neuloženo</source>
        <translation>not saved</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Zadáno</source>
        <translation>Typed</translation>
    </message>
    <message>
        <source>Volba</source>
        <translation>Choice</translation>
    </message>
    <message>
        <source>Zaškrtnuto</source>
        <translation>Ticked</translation>
    </message>
    <message>
        <source>Výsledky</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Okno zatím neukazuje žádné výsledky.</source>
        <translation>The window shows no results yet.</translation>
    </message>
    <message>
        <source>Grafy</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Graf je prázdný.</source>
        <translation>The chart is empty.</translation>
    </message>
    <message>
        <source>sloupce %1 až %2</source>
        <translation>columns %1 to %2</translation>
    </message>
    <message>
        <source>Strana %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Zadání v okně „%1“ se změnilo. Uložit změny?</source>
        <translation>The input in the window „%1“ has changed. Save the changes?</translation>
    </message>
    <message>
        <source>&amp;Uložit</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Zahodit</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Nápověda k tomuto oknu</source>
        <translation>Help on this &amp;window</translation>
    </message>
    <message>
        <source>&amp;Obsah nápovědy</source>
        <translation>Help &amp;contents</translation>
    </message>
    <message>
        <source>O &amp;programu</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Otevřít zadání…</source>
        <translation>&amp;Open system…</translation>
    </message>
    <message>
        <source>&amp;Uložit zadání…</source>
        <translation>&amp;Save system…</translation>
    </message>
    <message>
        <source>&amp;Exportovat výsledky…</source>
        <translation>&amp;Export results…</translation>
    </message>
    <message>
        <source>Ex&amp;portovat zprávu (PDF)…</source>
        <translation>Export &amp;report (PDF)…</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <comment>undo</comment>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Ú&amp;pravy</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Z&amp;novu</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Kopírovat</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Vložit</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>V&amp;ymazat</source>
        <translation>Cl&amp;ear</translation>
    </message>
    <message>
        <source>Vy&amp;brat vše</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>&amp;Nedávné soubory</source>
        <translation>Recent &amp;files</translation>
    </message>
    <message>
        <source>&amp;Vyprázdnit seznam</source>
        <translation>&amp;Clear the list</translation>
    </message>
</context>
</TS>
