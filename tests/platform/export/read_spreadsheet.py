"""Prints the first sheet of an .xls or .xlsx file as JSON, read by an
independent library: xlrd for .xls, openpyxl for .xlsx.

Output: {"sheet": name, "widths": [stored width of each column, in
characters], "rows": [[cell, ...], ...]}, a cell being null
(empty) or {"t": "text"|"number"|"date"|"bool", "v": value, "f": number
format, "b": bold}. Dates print as ISO text."""
import datetime
import json
import sys


def iso(value):
    # The serial day fraction reads back to within a millisecond.
    value = (value + datetime.timedelta(milliseconds=500)).replace(microsecond=0)
    if value.time() == datetime.time(0):
        return value.date().isoformat()
    return value.isoformat()


def read_xls(path):
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = book.sheet_by_index(0)
    rows = []
    for r in range(sheet.nrows):
        row = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                row.append(None)
                continue
            xf = book.xf_list[cell.xf_index]
            out = {"f": book.format_map[xf.format_key].format_str,
                   "b": book.font_list[xf.font_index].bold == 1}
            if cell.ctype == xlrd.XL_CELL_TEXT:
                out.update(t="text", v=cell.value)
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                out.update(t="number", v=cell.value)
            elif cell.ctype == xlrd.XL_CELL_DATE:
                out.update(t="date", v=iso(xlrd.xldate.xldate_as_datetime(cell.value, book.datemode)))
            elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                out.update(t="bool", v=bool(cell.value))
            else:
                out.update(t="other", v=repr(cell.value))
            row.append(out)
        rows.append(row)
    widths = [sheet.colinfo_map[c].width / 256 if c in sheet.colinfo_map else None
              for c in range(sheet.ncols)]
    return {"sheet": sheet.name, "widths": widths, "rows": rows}


def read_xlsx(path):
    import openpyxl
    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    rows = []
    for cells in sheet.iter_rows(min_row=1, max_row=sheet.max_row, max_col=sheet.max_column):
        row = []
        for cell in cells:
            value = cell.value
            if value is None:
                row.append(None)
                continue
            out = {"f": cell.number_format, "b": bool(cell.font.b)}
            if isinstance(value, bool):
                out.update(t="bool", v=value)
            elif isinstance(value, (int, float)):
                out.update(t="number", v=value)
            elif isinstance(value, datetime.datetime):
                out.update(t="date", v=iso(value))
            elif isinstance(value, str):
                out.update(t="text", v=value)
            else:
                out.update(t="other", v=repr(value))
            row.append(out)
        rows.append(row)
    from openpyxl.utils import get_column_letter
    widths = [sheet.column_dimensions[get_column_letter(c + 1)].width
              for c in range(sheet.max_column)]
    return {"sheet": sheet.title, "widths": widths, "rows": rows}


def main():
    path = sys.argv[1]
    reader = read_xlsx if path.lower().endswith(".xlsx") else read_xls
    json.dump(reader(path), sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
