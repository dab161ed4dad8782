// Writes the files of this folder with the platform's own binary formatter, from classes that declare the fields of
// the game's records. The assembly must be called Gridwright:
//     mcs -out:Gridwright.exe make_records.cs && mono Gridwright.exe OUTPUT_FOLDER
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] public class Storage { public int[] elementType; public int[] elementVar; public int lastidx; }
[Serializable] public class storage_glitchfix_storageenergylvlup { public int[,] Cell; }
[Serializable] public class StorageMine { public int[] cell; public int count; }
[Serializable] public class G_element { public int id; public string titleText; public string descText; public string buttonText; public bool viewed; public int var; }
[Serializable] public class G_elementDataClass { public List<G_element> list; }
[Serializable] public class lastDaysFinalReportStorageCLASS {
    public List<int> day; public List<ulong> soldEnergyWh; public List<ulong> lostEnergyWh; public List<ulong> ALLsoldEnergyWh;
    public List<ulong> co2; public List<int> time; public List<int> requiredCO2ByLevel; public List<ulong> powerLineRequiredDailyPowerkWh;
    public List<int> lvl; public List<string> date; public List<bool> success;
}
public class theGame { [Serializable] public class unsentlogsCLASS { public List<string> list; } }

public static class Program {
    static void Write(string dir, string name, object o) {
        using (var f = File.Create(Path.Combine(dir, name))) new BinaryFormatter().Serialize(f, o);
    }
    public static void Main(string[] args) {
        string dir = args[0];
        var store = new Storage { elementType = new int[12], elementVar = new int[12], lastidx = 2 };
        store.elementType[0] = 3; store.elementVar[0] = 40; store.elementType[1] = 7; store.elementVar[1] = -1;
        Write(dir, "store.sv", store);
        var snap = new storage_glitchfix_storageenergylvlup { Cell = new int[3, 2] { { 1, 2 }, { 3, 4 }, { 5, 6 } } };
        Write(dir, "storage_snapshot.sv", snap);
        var mine = new StorageMine { cell = new int[6] { 0, 1, 2, 0, 8, 4 }, count = 4 };
        Write(dir, "mine.sv", mine);
        var rows = new G_elementDataClass { list = new List<G_element>() };
        rows.list.Add(new G_element { id = 53, titleText = "QUEST 1", descText = "¢ 500", buttonText = null, viewed = false, var = 7 });
        rows.list.Add(new G_element { id = 76, titleText = "", descText = "offer", buttonText = "+ ¢ 5", viewed = true, var = 5000 });
        Write(dir, "notifications.sv", rows);
        var days = new lastDaysFinalReportStorageCLASS {
            day = new List<int> { 3, 4 }, soldEnergyWh = new List<ulong> { 1000, 18000000000000000000 }, lostEnergyWh = new List<ulong> { 0, 5 },
            ALLsoldEnergyWh = new List<ulong> { 1200, 7 }, co2 = new List<ulong> { 8, 9 }, time = new List<int> { 86400, 3600 },
            requiredCO2ByLevel = new List<int> { 900, 850 }, powerLineRequiredDailyPowerkWh = new List<ulong> { 24, 48 },
            lvl = new List<int> { 1, 2 }, date = new List<string> { "3/7/2026 1:00:00 PM", "3/8/2026 1:00:00 PM" }, success = new List<bool> { false, true } };
        Write(dir, "day_reports.sv", days);
        var logs = new theGame.unsentlogsCLASS { list = new List<string> { "[error] at 0xD4:01", "[i] ¢" } };
        Write(dir, "unsent_logs.sv", logs);
    }
}
